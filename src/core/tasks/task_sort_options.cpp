/*
 * Supplies the sort menu's option lists and the texts derived from the current sort: the summary
 * label with its arrow, whether the sort button stands out, and its tool tip. The option lists are
 * function-local statics returned by reference, and sortSummaryText looks up its label in
 * taskSortOptions.
 */
#include "core/tasks/task_sort_options.h"

namespace morrowly::tasks {

const std::vector<TaskSortOption>& taskSortOptions() {
  // Built on the first call and shared by every caller after it.
  static const std::vector<TaskSortOption> options{
      {TaskSortField::DueDate, "Due date", "Soonest or latest due first"},
      {TaskSortField::Title, "Title", "Alphabetical by name"},
      {TaskSortField::Priority, "Priority", "High → low or reverse"},
      {TaskSortField::Critical, "Critical", "Critical tasks first"},
      {TaskSortField::Status, "Status", "Open vs completed"},
      {TaskSortField::CreatedAt, "Created", "When the task was added"},
      {TaskSortField::UpdatedAt, "Updated", "Recently edited first"},
  };
  return options;
}

const std::vector<GroupSortOption>& groupSortOptions() {
  static const std::vector<GroupSortOption> options{
      {GroupSortField::Default, "Block / category order"},
      {GroupSortField::Label, "Group name"},
      {GroupSortField::TaskCount, "Task count"},
      {GroupSortField::NearestDue, "Nearest due in group"},
  };
  return options;
}

std::string sortSummaryText(const TaskSort& sort) {
  std::string text;
  for (const auto& option : taskSortOptions())
    if (option.field == sort.field) text = option.label;
  return text + (sort.direction == SortDirection::Asc ? " ↑" : " ↓");
}

bool sortDiffersFromDefaults(const TaskSort& taskSort, const GroupSort& groupSort) {
  return taskSort != TaskSort{} || groupSort.field != GroupSortField::Default;
}

SortButtonTip sortButtonTip(const TaskSort& sort, bool menuOpen) {
  if (menuOpen) return {"Close sort", "Hide sort options"};
  return {"Sort tasks", "Current: " + sortSummaryText(sort) + ". Open to change."};
}

}  // namespace morrowly::tasks
