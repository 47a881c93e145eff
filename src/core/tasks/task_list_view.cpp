/*
 * Builds everything the task list screen draws from the raw tasks and the list state. It drops
 * imported calendar tasks, derives the offered choices, and prunes the filters to those choices.
 * It then fills the sort and rail texts, filters the tasks, and lays them out either as one flat
 * section or as groups by block or category. taskRowTexts formats the chips of one row on its own.
 */
#include "core/tasks/task_list_view.h"

#include <algorithm>

#include "core/tasks/block_names.h"
#include "core/tasks/category_names.h"
#include "core/tasks/date_format.h"
#include "core/tasks/task_list_texts.h"
#include "core/tasks/task_sections.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {
namespace {

std::vector<TaskListSectionView> flatSection(std::vector<Task> shown, const TaskSort& sort,
                                             const time::UserLocale& locale) {
  // Nothing shown yields no section at all, so the flat view falls back on emptyText.
  if (shown.empty()) return {};
  auto entries = stackEntries(std::move(shown), sort, locale);
  std::string count = entriesCountText(entries);
  // The flat view's one section has a fixed key and is never marked unassigned.
  return {{"section:all", std::string(kAllTasksLabel), false, std::move(count), std::move(entries)}};
}

std::vector<TaskListSectionView> groupedSections(const std::vector<Task>& shown, const TaskListState& state,
                                                 const state::SettingsStore& settings, const time::UserLocale& locale) {
  // Any mode other than Block groups by category; taskListView calls this only for non-All modes.
  const GroupBy groupBy = state.viewMode == ViewMode::Block ? GroupBy::Block : GroupBy::Category;
  const auto names = groupBy == GroupBy::Block ? tasks::taskBlockNames(shown, locale)
                                               : tasks::categoryNameChoices(settings, shown, locale);
  // Keys are the same for the same group across renders, as in "section:block:" plus the folded
  // label. The unassigned group takes the bare prefix, which has no trailing colon, so it differs
  // from every labelled key.
  const std::string keyPrefix = "section:" + std::string(viewModeName(state.viewMode));
  std::vector<TaskListSectionView> out;
  for (auto& section : taskSections(shown, groupBy, names, state.taskSort, state.groupSort, locale)) {
    std::string key = section.unassigned ? keyPrefix : keyPrefix + ":" + text::foldName(section.label);
    std::string count = entriesCountText(section.entries);
    out.push_back(
        {std::move(key), std::move(section.label), section.unassigned, std::move(count), std::move(section.entries)});
  }
  return out;
}

}  // namespace

TaskListView taskListView(const std::vector<Task>& tasks, const TaskListState& state,
                          const state::SettingsStore& settings, time::Instant now, const time::Zone& zone,
                          const time::UserLocale& locale) {
  // Most lists hold no imported events: then the tasks are the candidates, not a copy.
  const bool anyImported = std::any_of(tasks.begin(), tasks.end(), isIcsTask);
  std::vector<Task> withoutImported;
  // listCandidates runs only when an imported task exists; otherwise the input is used by
  // reference without a copy.
  if (anyImported) withoutImported = listCandidates(tasks);
  const std::vector<Task>& candidates = anyImported ? withoutImported : tasks;
  TaskListView view;
  view.choices = taskListChoices(settings, candidates, locale);
  // The pruned filters are the ones applied and counted, so a choice no longer offered stops
  // narrowing the list and drops out of the selection text.
  view.filters = keepAvailableChoices(state.filters, view.choices);
  view.blockSelectionText = blockSelectionText(view.filters.blockFilter.size());
  view.categorySelectionText = categorySelectionText(view.filters.categoryFilter.size());
  view.sortSummary = sortSummaryText(state.taskSort);
  // The sort button is highlighted while its menu is open, or when either the task sort or the
  // group sort is off its defaults.
  view.sortHighlighted = state.sortMenuOpen || sortDiffersFromDefaults(state.taskSort, state.groupSort);
  view.sortButton = sortButtonTip(state.taskSort, state.sortMenuOpen);
  view.rail = taskListRail(state);
  view.sortMenu = sortMenu(state);

  std::vector<Task> shown = filterTasks(candidates, view.filters, now, zone);
  if (state.viewMode == ViewMode::All) {
    // Only the flat view sets emptyText. A grouped view that shows nothing gets no sections and no
    // line.
    if (shown.empty()) view.emptyText = std::string(kNoMatchingTasksText);
    view.sections = flatSection(std::move(shown), state.taskSort, locale);
  } else {
    view.sections = groupedSections(shown, state, settings, locale);
  }
  return view;
}

TaskRowTexts taskRowTexts(const Task& task, const state::SettingsStore& settings, const time::Zone& zone,
                          const time::UserLocale& locale) {
  TaskRowTexts texts;
  // Each chip is set only when the task has the matching field, except repeat, which always comes
  // from describeRecurrence.
  if (task.dueDate) texts.due = formatDue(*task.dueDate, zone, locale);
  if (task.priority) texts.priority = priorityLabel(*task.priority);
  texts.repeat = describeRecurrence(task, zone, locale);
  if (task.category) texts.categoryStyle = blocks::categoryStyle(settings, *task.category);
  return texts;
}

}  // namespace morrowly::tasks
