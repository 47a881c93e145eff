#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_list_state.h"
#include "core/tasks/task_stacks.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

enum class GroupBy { Block, Category };

inline constexpr std::string_view kUnassignedLabel = "Unassigned";

// One group of the grouped views.
struct TaskSection {
  std::string label;  // the first spelling met, or "Unassigned"
  bool unassigned = false;
  std::vector<Task> tasks;  // in list order
  std::vector<TaskListEntry> entries;
};

// The shown tasks filed by their block or category (case ignored), each section's entries
// stacked, the sections ordered by `groupSort`. `nameOrder` is the sorted name list the
// "default" order follows: the block names, or the category names, of the shown tasks.
std::vector<TaskSection> taskSections(const std::vector<Task>& shown, GroupBy groupBy,
                                      const std::vector<std::string>& nameOrder, const TaskSort& taskSort,
                                      const GroupSort& groupSort, const time::UserLocale& locale);

}  // namespace morrowly::tasks
