#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/blocks/category_style.h"
#include "core/state/settings_store.h"
#include "core/tasks/task.h"
#include "core/tasks/task_list_filters.h"
#include "core/tasks/task_list_rail.h"
#include "core/tasks/task_list_state.h"
#include "core/tasks/task_sort_options.h"
#include "core/tasks/task_stacks.h"
#include "core/time/instant.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

struct TaskListSectionView {
  std::string key;    // the same for the same group across answers
  std::string label;  // "All tasks" in the flat view
  bool unassigned = false;
  std::string countText;
  std::vector<TaskListEntry> entries;
};

// Everything the list screen draws for one list state.
struct TaskListView {
  TaskListFilters filters;  // as applied: names no longer offered dropped
  TaskListChoices choices;
  std::string blockSelectionText;
  std::string categorySelectionText;
  std::string sortSummary;
  bool sortHighlighted = false;
  SortButtonTip sortButton;
  TaskListRail rail;
  SortMenu sortMenu;
  std::vector<TaskListSectionView> sections;  // none when nothing is shown
  std::optional<std::string> emptyText;       // the flat view's line when nothing is shown
};

TaskListView taskListView(const std::vector<Task>& tasks, const TaskListState& state,
                          const state::SettingsStore& settings, time::Instant now, const time::Zone& zone,
                          const time::UserLocale& locale);

// The chips of a task row, as shown.
struct TaskRowTexts {
  std::optional<std::string> due;       // formatDue
  std::optional<std::string> priority;  // "High"
  std::optional<std::string> repeat;    // describeRecurrence, the repeat icon's tool tip
  std::optional<blocks::CategoryStyle> categoryStyle;
};
TaskRowTexts taskRowTexts(const Task& task, const state::SettingsStore& settings, const time::Zone& zone,
                          const time::UserLocale& locale);

}  // namespace morrowly::tasks
