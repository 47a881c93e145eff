/*
 * Decides which tasks the task screens list and what their block and category filters can offer.
 * listCandidates first drops imported calendar tasks. taskListChoices collects the names those
 * candidates offer, and keepAvailableChoices prunes stale selections against them. filterTasks and
 * isTaskShown then apply the filters through shownWith. Names are compared after trimming and
 * folding, and the search text is folded once per call and matched as a substring of the title,
 * block, category and tags.
 */
#include "core/tasks/task_list_filters.h"

#include <algorithm>
#include <iterator>

#include "core/blocks/record_fields.h"
#include "core/tasks/block_names.h"
#include "core/tasks/category_names.h"
#include "core/tasks/day_tests.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {
namespace {

// Trimming before folding makes selections that differ only in surrounding spaces or case match
// each other.
std::string nameKey(std::string_view name) { return text::foldName(text::trimmed(name)); }

bool namedIn(std::string_view name, const std::vector<std::string>& selected) {
  const std::string key = nameKey(name);
  // A linear scan that folds each selected name again on every call.
  return std::any_of(selected.begin(), selected.end(), [&](const std::string& s) { return nameKey(s) == key; });
}

bool namedIn(const OptionalText& name, const std::vector<std::string>& selected) {
  // A task without this name never matches a non-empty selection.
  return name && namedIn(std::string_view(*name), selected);
}

// Keeps the caller's own spelling of each selected name, not the choice's, and preserves the
// selection's order.
std::vector<std::string> stillOffered(const std::vector<std::string>& selected,
                                      const std::vector<std::string>& choices) {
  std::vector<std::string> kept;
  for (const auto& name : selected)
    if (namedIn(std::string_view(name), choices)) kept.push_back(name);
  return kept;
}

// The needle must already be folded; only the haystack is folded here.
bool contains(std::string_view text, std::string_view foldedNeedle) {
  return text::foldName(text).find(foldedNeedle) != std::string::npos;
}

bool matchesSearch(const Task& task, std::string_view foldedNeedle) {
  if (contains(task.title, foldedNeedle)) return true;
  if (task.block && contains(*task.block, foldedNeedle)) return true;
  if (task.category && contains(*task.category, foldedNeedle)) return true;
  return std::any_of(task.tags.begin(), task.tags.end(),
                     [&](const std::string& tag) { return contains(tag, foldedNeedle); });
}

std::string searchNeedle(const TaskListFilters& filters) { return text::foldName(text::trimmed(filters.searchText)); }

// The needle is folded once per list, not once per task.
bool shownWith(const Task& task, const TaskListFilters& filters, std::string_view needle, time::Instant now,
               const time::Zone& zone) {
  const bool history = filters.statusFilter == StatusFilter::History;
  // The history view shows only tasks in history, while every other view hides tasks for which
  // isDoneInPast holds.
  if (history ? !isInHistory(task, now, zone) : isDoneInPast(task, now, zone)) return false;
  // A blank search text folds to empty and switches the search test off.
  if (!needle.empty() && !matchesSearch(task, needle)) return false;
  // Block and category filters combine with AND; within each filter, the selected names combine
  // with OR.
  if (!filters.blockFilter.empty() && !namedIn(task.block, filters.blockFilter)) return false;
  if (!filters.categoryFilter.empty() && !namedIn(task.category, filters.categoryFilter)) return false;
  // The due-today limit is ignored in the history view.
  if (!history && filters.dueTodayOnly && !isToday(task.dueDate, now, zone)) return false;
  if (filters.statusFilter == StatusFilter::Unfinished && task.done) return false;
  if (filters.statusFilter == StatusFilter::Completed && !task.done) return false;
  return true;
}

}  // namespace

std::vector<Task> listCandidates(const std::vector<Task>& tasks) {
  std::vector<Task> out;
  std::copy_if(tasks.begin(), tasks.end(), std::back_inserter(out), [](const Task& t) { return !isIcsTask(t); });
  return out;
}

TaskListChoices taskListChoices(const state::SettingsStore& settings, const std::vector<Task>& candidates,
                                const time::UserLocale& locale) {
  return {tasks::taskBlockNames(candidates, locale), tasks::categoryNameChoices(settings, candidates, locale)};
}

TaskListFilters keepAvailableChoices(TaskListFilters filters, const TaskListChoices& choices) {
  filters.blockFilter = stillOffered(filters.blockFilter, choices.blocks);
  // A locked category selection stays even when no candidate uses it.
  if (!filters.categoryLocked) filters.categoryFilter = stillOffered(filters.categoryFilter, choices.categories);
  return filters;
}

bool isInHistory(const Task& task, time::Instant now, const time::Zone& zone) {
  // With a due date, done or not does not matter; without one, only done tasks count as history.
  return task.dueDate ? isBeforeToday(task.dueDate, now, zone) : task.done;
}

bool isTaskShown(const Task& task, const TaskListFilters& filters, time::Instant now, const time::Zone& zone) {
  return shownWith(task, filters, searchNeedle(filters), now, zone);
}

std::vector<Task> filterTasks(const std::vector<Task>& candidates, const TaskListFilters& filters, time::Instant now,
                              const time::Zone& zone) {
  std::vector<Task> out;
  const std::string needle = searchNeedle(filters);
  std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(out),
               [&](const Task& t) { return shownWith(t, filters, needle, now, zone); });
  return out;
}

}  // namespace morrowly::tasks
