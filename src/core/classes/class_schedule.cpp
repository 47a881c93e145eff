/*
 * Picks the class tasks out of a task list and lays the open, dated ones out as a Monday-to-Friday
 * grid holding one task per series per day. Both results hold pointers into the caller's task
 * list, which must outlive them and not be moved or resized.
 */
#include "core/classes/class_schedule.h"

#include <algorithm>

namespace morrowly::classes {
namespace {

using tasks::Task;

// Dated tasks sort before undated ones, and two undated tasks compare equal, so stable sorts keep
// their list order.
bool dueBefore(const Task* a, const Task* b) {
  if (!a->dueDate || !b->dueDate) return a->dueDate.has_value() && !b->dueDate.has_value();
  return *a->dueDate < *b->dueDate;
}

// ISO weekdays the task meets on; the schedule keeps 1..5 of them.
std::vector<int> meetingDays(const Task& task, const time::Zone& zone) {
  // With no weekday rule the task's own due weekday is used, so the task must have a due date.
  if (task.recurrence && !task.recurrence->weekdays.empty()) return task.recurrence->weekdays;
  return {time::isoWeekdayOf(*task.dueDate, zone)};
}

const std::string& seriesKey(const Task& task) { return task.recurringSourceId ? *task.recurringSourceId : task.id; }

// Whether `candidate` takes the place of `held`, a task of the same series on that day.
bool replaces(const Task& candidate, const Task& held) {
  const bool candidateRepeats = candidate.recurrence.has_value(), heldRepeats = held.recurrence.has_value();
  // A repeating task beats a one-off. Between two repeating tasks the one already held stays;
  // between two one-offs the later update wins, and a tie keeps the held one.
  if (candidateRepeats != heldRepeats) return candidateRepeats;
  return !candidateRepeats && candidate.updatedAt > held.updatedAt;
}

}  // namespace

std::vector<const Task*> classTasks(const std::vector<Task>& list) {
  std::vector<const Task*> result;
  for (const Task& task : list) {
    if (task.kind == tasks::Kind::Class) result.push_back(&task);
  }
  std::stable_sort(result.begin(), result.end(), dueBefore);
  return result;
}

WeekSchedule weekSchedule(const std::vector<const Task*>& classTasks, const time::Zone& zone) {
  WeekSchedule week;
  for (const Task* task : classTasks) {
    if (task->done || !task->dueDate) continue;
    for (const int weekday : meetingDays(*task, zone)) {
      // Weekdays 6 and 7 (Saturday, Sunday) and any value out of range are dropped; Wednesday, 3,
      // lands in week[2].
      if (weekday < 1 || weekday > static_cast<int>(week.size())) continue;
      auto& day = week[static_cast<std::size_t>(weekday - 1)];
      const auto same = std::find_if(day.begin(), day.end(),
                                     [&](const Task* held) { return seriesKey(*held) == seriesKey(*task); });
      if (same == day.end()) {
        day.push_back(task);
      } else if (replaces(*task, **same)) {
        *same = task;
      }
    }
  }
  // A replacement takes the slot of the task it displaced, so each day is sorted again.
  for (auto& day : week) std::stable_sort(day.begin(), day.end(), dueBefore);
  return week;
}

std::string classLocation(const Task& task) {
  return task.metadata.location ? *task.metadata.location : task.classLocation.value_or("");
}

std::string classGrade(const Task& task) {
  return task.metadata.grade ? *task.metadata.grade : task.classGrade.value_or("");
}

}  // namespace morrowly::classes
