/*
 * Completes one occurrence of a repeating task by stepping from its due date to the next
 * occurrence in the given zone. When that step passes the rule's until date, the task itself is
 * marked done; otherwise the task moves forward and a done copy records the finished occurrence.
 */
#include "core/tasks/task_completion.h"

namespace morrowly::tasks {

Completion completeRepeating(const Task& task, time::Instant now, const time::Zone& zone, IdGenerator& ids) {
  const time::Instant due = *task.dueDate;
  const time::Instant next = nextOccurrence(due, *task.recurrence, zone);
  const auto& until = task.recurrence->untilDate;

  Completion result{task, std::nullopt};
  Task& moved = result.task;
  if (until && next > *until) {
    // The series is over: the task is done and keeps its rule.
    moved.done = true;
    moved.lastCompletedAt = now;
    moved.updatedAt = now;
    return result;
  }
  // A task that already moved keeps its link, so every done copy of one series names the same
  // first id.
  const std::string source = task.recurringSourceId.value_or(task.id);
  moved.dueDate = next;
  // The end keeps its distance from the due date: due 9:00 and end 10:30, stepped a week on, gives
  // end 10:30 that day.
  if (task.endDate) moved.endDate = next.plusMs(task.endDate->ms - due.ms);
  moved.recurringSourceId = source;
  moved.updatedAt = now;

  Task copy = task;
  copy.id = ids.uuidV4();
  copy.done = true;
  copy.recurrence.reset();
  copy.recurringSourceId = source;
  copy.lastCompletedAt = now;
  copy.updatedAt = now;
  result.doneCopy = std::move(copy);
  return result;
}

}  // namespace morrowly::tasks
