#include "core/tasks/task_stacks.h"

#include <algorithm>
#include <map>

#include "core/tasks/task_list_order.h"

namespace morrowly::tasks {
namespace {

// Tasks with a due date first, by that time; the rest after them.
bool dueBefore(const Task& a, const Task& b) {
  if (!a.dueDate || !b.dueDate) return a.dueDate.has_value() && !b.dueDate;
  return *a.dueDate < *b.dueDate;
}

std::optional<std::size_t> representativeIndex(const std::vector<Task>& tasks) {
  if (tasks.empty()) return std::nullopt;
  for (std::size_t i = 0; i < tasks.size(); ++i)
    if (!tasks[i].done && tasks[i].recurrence) return i;
  std::optional<std::size_t> soonestOpen;
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (!tasks[i].done && (!soonestOpen || dueBefore(tasks[i], tasks[*soonestOpen]))) soonestOpen = i;
  }
  if (soonestOpen) return soonestOpen;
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

std::vector<TaskListEntry> stackEntries(const std::vector<Task>& tasks, const TaskSort& sort,
                                        const time::UserLocale& locale) {
  const std::vector<Task> sorted = sortTasks(tasks, sort, locale);
  std::map<std::string, std::vector<Task>> series;
  for (const Task& task : sorted)
    if (const auto id = seriesIdOf(task)) series[*id].push_back(task);

  std::vector<TaskListEntry> entries;
  for (const Task& task : sorted) {
    const auto id = seriesIdOf(task);
    if (!id) {
      entries.push_back({std::nullopt, {task}, 0});
      continue;
    }
    const auto found = series.find(*id);
    if (found == series.end()) continue;  // the series already has its entry
    std::vector<Task> members = std::move(found->second);
    series.erase(found);
    if (members.size() == 1) {
      entries.push_back({std::nullopt, std::move(members), 0});
    } else {
      const std::size_t representative = *representativeIndex(members);
      entries.push_back({*id, std::move(members), representative});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [&](const TaskListEntry& a, const TaskListEntry& b) {
    return compareTasks(a.representativeTask(), b.representativeTask(), sort, locale) < 0;
  });
  return entries;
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
