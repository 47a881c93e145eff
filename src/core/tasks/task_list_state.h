#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morrowly::tasks {

// What the task list screen holds while it is shown; it starts afresh on every visit.

enum class StatusFilter { All, Unfinished, Completed, History };
enum class ViewMode { All, Block, Category };
enum class SortDirection { Asc, Desc };
enum class TaskSortField { DueDate, Title, Priority, Critical, Status, CreatedAt, UpdatedAt };
enum class GroupSortField { Default, Label, TaskCount, NearestDue };

struct TaskSort {
  TaskSortField field = TaskSortField::DueDate;
  SortDirection direction = SortDirection::Asc;
  bool operator==(const TaskSort&) const = default;
};

struct GroupSort {
  GroupSortField field = GroupSortField::Default;
  SortDirection direction = SortDirection::Asc;
  bool operator==(const GroupSort&) const = default;
};

struct TaskListFilters {
  std::string searchText;
  std::vector<std::string> blockFilter;     // empty: every block
  std::vector<std::string> categoryFilter;  // empty: every category
  // A category page's filter: kept even when no task or record carries the name.
  bool categoryLocked = false;
  bool dueTodayOnly = false;
  StatusFilter statusFilter = StatusFilter::All;
};

struct TaskListState {
  TaskListFilters filters;
  ViewMode viewMode = ViewMode::All;
  bool sortMenuOpen = false;
  TaskSort taskSort;
  GroupSort groupSort;
  std::vector<std::string> expandedStacks;  // series ids of the stacks the person opened
};

// The names the values have on the wire ("dueDate", "desc", "history"), and back.
std::string_view statusFilterName(StatusFilter value);
std::string_view viewModeName(ViewMode value);
std::string_view sortDirectionName(SortDirection value);
std::string_view taskSortFieldName(TaskSortField value);
std::string_view groupSortFieldName(GroupSortField value);
std::optional<StatusFilter> statusFilterFromName(std::string_view name);
std::optional<ViewMode> viewModeFromName(std::string_view name);
std::optional<SortDirection> sortDirectionFromName(std::string_view name);
std::optional<TaskSortField> taskSortFieldFromName(std::string_view name);
std::optional<GroupSortField> groupSortFieldFromName(std::string_view name);

}  // namespace morrowly::tasks
