/*
 * Builds the side rail's buttons and the sort menu from the task list state. The rail holds three
 * view buttons, three status buttons and one sort button in a fixed order, each marked active from
 * the state. The sort menu lists every option from taskSortOptions and groupSortOptions with the
 * current field marked, and decides which section controls to show.
 */
#include "core/tasks/task_list_rail.h"

#include "core/tasks/task_sort_options.h"

namespace morrowly::tasks {
namespace {

constexpr std::string_view kShowAllAgain = "Click again to show all tasks";

RailButton viewButton(const TaskListState& state, ViewMode mode, std::string_view title, std::string_view description) {
  // A view button is active when its mode is the state's current view mode.
  return {viewModeName(mode), std::string(title), std::string(description), state.viewMode == mode};
}

// An active status button says that pressing it again goes back to every task.
RailButton statusButton(const TaskListState& state, StatusFilter status, std::string_view title,
                        std::string_view description) {
  const bool active = state.filters.statusFilter == status;
  // An active status button swaps its usual description for kShowAllAgain.
  return {statusFilterName(status), std::string(title), std::string(active ? kShowAllAgain : description), active};
}

RailButton sortButton(const TaskListState& state) {
  auto tip = sortButtonTip(state.taskSort, state.sortMenuOpen);
  // The sort button is highlighted while the menu is open, and also whenever the task or group
  // sort differs from the defaults, so a non-default order stays visible after the menu closes.
  const bool highlighted = state.sortMenuOpen || sortDiffersFromDefaults(state.taskSort, state.groupSort);
  return {"sort", std::move(tip.title), std::move(tip.description), highlighted};
}

}  // namespace

TaskListRail taskListRail(const TaskListState& state) {
  return {
      state.viewMode,
      {viewButton(state, ViewMode::All, "All tasks", "Flat list with no block or category groups"),
       viewButton(state, ViewMode::Block, "By block", "Group tasks by time block"),
       viewButton(state, ViewMode::Category, "By category", "Group tasks by category"),
       statusButton(state, StatusFilter::Unfinished, "Unfinished only", "Show only open tasks"),
       statusButton(state, StatusFilter::Completed, "Completed only", "Show only finished tasks"),
       statusButton(state, StatusFilter::History, "History", "Show past-due and completed tasks"), sortButton(state)}};
}

SortMenu sortMenu(const TaskListState& state) {
  SortMenu menu;
  for (const auto& option : taskSortOptions())
    menu.taskSorts.push_back({option.field, option.label, option.description, option.field == state.taskSort.field});
  for (const auto& option : groupSortOptions())
    menu.groupSorts.push_back({option.field, option.label, option.field == state.groupSort.field});
  menu.taskDirection = state.taskSort.direction;
  menu.groupDirection = state.groupSort.direction;
  // Section order only applies in the grouped views.
  menu.showSectionOrder = state.viewMode != ViewMode::All;
  // The direction control is hidden for the default group order, which ignores direction.
  menu.showSectionDirection = menu.showSectionOrder && state.groupSort.field != GroupSortField::Default;
  return menu;
}

}  // namespace morrowly::tasks
