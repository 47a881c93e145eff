/*
 * Folds each repeating series among a list's tasks into one stack entry and orders the entries.
 * stackEntries sorts the tasks by the shared order keys and groups them by seriesIdOf. It picks
 * each stack's representative with representativeIndex and re-sorts the entries by their
 * representatives' keys. pickRepresentativeTask and expandedStackTasks apply the same
 * representative and due-date rules for other callers.
 */
#include "core/tasks/task_stacks.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/tasks/task_list_order.h"

namespace morrowly::tasks {
namespace {

// Tasks with a due date first, by that time; the rest after them.
bool dueBefore(const Task& a, const Task& b) {
  // Two undated tasks compare false both ways, so they count as equal and a stable sort keeps
  // their order.
  if (!a.dueDate || !b.dueDate) return a.dueDate.has_value() && !b.dueDate;
  return *a.dueDate < *b.dueDate;
}

std::optional<std::size_t> representativeIndex(const std::vector<Task>& tasks) {
  if (tasks.empty()) return std::nullopt;
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (!tasks[i].done && tasks[i].recurrence) return i;
  std::optional<std::size_t> soonestOpen;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    // The strict comparison keeps the earliest of equally due open tasks.
    if (!tasks[i].done && (!soonestOpen || dueBefore(tasks[i], tasks[*soonestOpen]))) soonestOpen = i;
  }
  if (soonestOpen) return soonestOpen;
  // Every task is done here: the latest due wins, ties keep the earlier index, and if none has a
  // due date the first task stands.
  std::size_t latest = 0;
  for (std::size_t i = 1; i < tasks.size(); ++i) {
    if (tasks[i].dueDate && (!tasks[latest].dueDate || *tasks[latest].dueDate < *tasks[i].dueDate)) latest = i;
  }
  return latest;
}

}  // namespace

std::optional<std::string> seriesIdOf(const Task& task) {
  if (task.recurringSourceId) return *task.recurringSourceId;
  if (task.recurrence) return task.id;
  return std::nullopt;
}

std::vector<TaskListEntry> stackEntries(std::vector<Task> tasks, const TaskSort& sort, const time::UserLocale& locale) {
  const std::vector<TaskOrderKey> keys = taskOrderKeys(tasks, sort, locale);
  const std::vector<std::size_t> order = orderOfKeys(keys, sort);
  // Worked out before any task moves into an entry.
  std::vector<std::optional<std::string>> seriesIds;
  seriesIds.reserve(tasks.size());
  for (const Task& task : tasks) seriesIds.push_back(seriesIdOf(task));
  std::unordered_map<std::string_view, std::vector<std::size_t>> series;  // positions in task order
  // Walking in sorted order fills each series' positions in task order.
  for (const std::size_t i : order)
    if (seriesIds[i]) series[*seriesIds[i]].push_back(i);

  std::vector<TaskListEntry> entries;
  std::vector<TaskOrderKey> entryKeys;  // each entry placed by its representative
  for (const std::size_t i : order) {
    if (!seriesIds[i]) {
      entries.push_back({std::nullopt, {std::move(tasks[i])}, 0});
      entryKeys.push_back(keys[i]);
      continue;
    }
    const auto found = series.find(*seriesIds[i]);
    if (found == series.end()) continue;  // the series already has its entry
    // Erasing the series sends its later members to the continue above.
    const std::vector<std::size_t> positions = std::move(found->second);
    series.erase(found);
    std::vector<Task> members;
    for (const std::size_t p : positions) members.push_back(std::move(tasks[p]));
    const std::size_t representative = members.size() == 1 ? 0 : *representativeIndex(members);
    std::optional<std::string> seriesId;
    // A series of one stays a plain entry: seriesId is left empty, so isStack is false.
    if (members.size() > 1) seriesId = *seriesIds[i];
    entries.push_back({std::move(seriesId), std::move(members), representative});
    // For example, with members at sorted places 1 and 5 and the representative at 5, the stack
    // takes place 5's key and moves there in the final sort.
    entryKeys.push_back(keys[positions[representative]]);
  }
  std::vector<TaskListEntry> sorted;
  sorted.reserve(entries.size());
  for (const std::size_t i : orderOfKeys(entryKeys, sort)) sorted.push_back(std::move(entries[i]));
  return sorted;
}

Result<Task> pickRepresentativeTask(const std::vector<Task>& tasks) {
  const auto index = representativeIndex(tasks);
  if (!index) return Error{"pickRepresentativeTask requires at least one task"};
  return tasks[*index];
}

std::vector<Task> expandedStackTasks(const TaskListEntry& entry) {
  std::vector<Task> others;
  for (std::size_t i = 0; i < entry.tasks.size(); ++i)
    if (i != entry.representative) others.push_back(entry.tasks[i]);
  std::stable_sort(others.begin(), others.end(), [](const Task& a, const Task& b) {
    if (a.done != b.done) return !a.done;
    return dueBefore(a, b);
  });
  return others;
}

}  // namespace morrowly::tasks
