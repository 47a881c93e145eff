#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task_list_state.h"

namespace morrowly::tasks {

// The orders as the sort menu lists them.
struct TaskSortOption {
  TaskSortField field;
  std::string_view label;
  std::string_view description;
};
struct GroupSortOption {
  GroupSortField field;
  std::string_view label;
};

const std::vector<TaskSortOption>& taskSortOptions();
const std::vector<GroupSortOption>& groupSortOptions();

// "Due date ↑" / "Title ↓".
std::string sortSummaryText(const TaskSort& sort);

// The sort button stands out when either order is not the starting one (a section
// order's direction alone does not count: "default" ignores it).
bool sortDiffersFromDefaults(const TaskSort& taskSort, const GroupSort& groupSort);

// The tool tip of the rail's sort button, which changes while the menu is open.
struct SortButtonTip {
  std::string title;
  std::string description;
};
SortButtonTip sortButtonTip(const TaskSort& sort, bool menuOpen);

}  // namespace morrowly::tasks
