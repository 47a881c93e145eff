/*
 * Builds the home screen's task lists from the full task list. Each filter copies the tasks it
 * keeps, then orders the copy with a stable sort on compareByDue. That order is by due time with
 * undated tasks last, then by the more recent updatedAt; tasks that tie keep their input order.
 */
#include "core/tasks/today_lists.h"

#include <algorithm>
#include <limits>

#include "core/blocks/record_fields.h"
#include "core/tasks/day_tests.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {
namespace {

// A task without a due date counts as due at the largest possible time.
std::int64_t dueKey(const Task& task) {
  return task.dueDate ? task.dueDate->ms : std::numeric_limits<std::int64_t>::max();
}

bool inBlock(const Task& task, const std::optional<std::string>& blockName) {
  if (!blockName) return true;
  // blockName is folded but not trimmed, while the task's block is both; a task with no block
  // never matches a named block.
  return task.block && text::foldName(text::trimmed(*task.block)) == text::foldName(*blockName);
}

std::vector<Task> sortedByDue(std::vector<Task> tasks) {
  // stable_sort keeps input order among tasks that compare equal, meaning the same due time (or
  // none) and the same updatedAt.
  std::stable_sort(tasks.begin(), tasks.end(), [](const Task& a, const Task& b) { return compareByDue(a, b) < 0; });
  return tasks;
}

}  // namespace

int compareByDue(const Task& a, const Task& b) {
  if (dueKey(a) != dueKey(b)) return dueKey(a) < dueKey(b) ? -1 : 1;
  // updatedAt is compared in descending order: of two tasks due at the same time, the one updated
  // later comes first.
  if (a.updatedAt != b.updatedAt) return a.updatedAt > b.updatedAt ? -1 : 1;
  return 0;
}

std::vector<Task> blockPanelTasks(const std::vector<Task>& tasks, const std::optional<std::string>& blockName,
                                  time::Instant now, const time::Zone& zone) {
  std::vector<Task> kept;
  for (const Task& task : tasks) {
    if (isIcsTask(task) || !inBlock(task, blockName) || isDoneInPast(task, now, zone)) continue;
    // Open tasks pass whatever their date; a done task needs isToday to hold for its due date.
    if (task.done && !isToday(task.dueDate, now, zone)) continue;
    kept.push_back(task);
  }
  return sortedByDue(std::move(kept));
}

std::vector<Task> todayTasks(const std::vector<Task>& tasks, time::Instant now, const time::Zone& zone) {
  std::vector<Task> kept;
  for (const Task& task : tasks) {
    if (isIcsTask(task) || isDoneInPast(task, now, zone)) continue;
    // Open tasks are kept when undated, due today or due before today, so open tasks due on a
    // later day are left out; done tasks are kept only when due today.
    const bool keep = task.done
                          ? isToday(task.dueDate, now, zone)
                          : !task.dueDate || isToday(task.dueDate, now, zone) || isBeforeToday(task.dueDate, now, zone);
    if (keep) kept.push_back(task);
  }
  return sortedByDue(std::move(kept));
}

}  // namespace morrowly::tasks
