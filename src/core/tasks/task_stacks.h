#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/base/result.h"
#include "core/tasks/task.h"
#include "core/tasks/task_list_state.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

// The series a task belongs to: the task it was completed from, or itself when it repeats
// and was never a copy. Nothing for a one-off task.
std::optional<std::string> seriesIdOf(const Task& task);

// One line of a list: a single task, or a stack of a repeating series' tasks.
struct TaskListEntry {
  std::optional<std::string> seriesId;  // set for stacks only
  std::vector<Task> tasks;              // the single's task, or the series in task order
  std::size_t representative = 0;       // index in `tasks` of the task that stands for it

  bool isStack() const { return seriesId.has_value(); }
  const Task& representativeTask() const { return tasks[representative]; }
};

// The tasks sorted, each series of two or more folded into one stack, the entries in
// task order (a stack placed by its representative).
std::vector<TaskListEntry> stackEntries(std::vector<Task> tasks, const TaskSort& sort, const time::UserLocale& locale);

// For a list in task order: the first open repeating task (the series' running one); else
// the open task due soonest; else the task due latest. Tasks without a due date come last.
Result<Task> pickRepresentativeTask(const std::vector<Task>& tasks);

// The stack's other tasks as the expanded stack lists them under the representative:
// open ones first, each group by due time, tasks without one last.
std::vector<Task> expandedStackTasks(const TaskListEntry& entry);

}  // namespace morrowly::tasks
