#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task_list_state.h"

namespace morrowly::tasks {

// A round button of the side rail with its tool tip.
struct RailButton {
  std::string_view id;  // "all", "block", "category", "unfinished", "completed", "history", "sort"
  std::string title;
  std::string description;
  bool active = false;
};

// The side rail: tinted by the view mode, the view buttons, the status buttons and the
// sort button, in the order they stand.
struct TaskListRail {
  ViewMode tint = ViewMode::All;
  std::vector<RailButton> buttons;
};
TaskListRail taskListRail(const TaskListState& state);

// The sort menu's choices with the current ones marked; the section orders only matter in
// the grouped views, and their direction only when the order is not "default" (which
// ignores it).
struct TaskSortChoice {
  TaskSortField field;
  std::string_view label;
  std::string_view description;
  bool current = false;
};
struct GroupSortChoice {
  GroupSortField field;
  std::string_view label;
  bool current = false;
};
struct SortMenu {
  std::vector<TaskSortChoice> taskSorts;
  std::vector<GroupSortChoice> groupSorts;
  SortDirection taskDirection = SortDirection::Asc;
  SortDirection groupDirection = SortDirection::Asc;
  bool showSectionOrder = false;
  bool showSectionDirection = false;
};
SortMenu sortMenu(const TaskListState& state);

}  // namespace morrowly::tasks
