/*
 * Picks the critical tasks to remind about on the home screen. A candidate is a task that is
 * critical and not done, and that is undated or due on or before today in `zone`. Candidates are
 * ordered earliest due first, and the first one is copied into the reminder. The status comes from
 * the most urgent candidate, and the count of the rest is shown as "+N more".
 */
#include "core/home/critical_reminder.h"

#include <algorithm>

#include "core/tasks/day_tests.h"

namespace morrowly::home {

std::string_view criticalStatusName(CriticalStatus status) {
  // Critical breaks out to the shared return after the switch, so any value not named in the
  // switch also reads as "critical".
  switch (status) {
    case CriticalStatus::Overdue: return "overdue";
    case CriticalStatus::DueToday: return "dueToday";
    case CriticalStatus::Critical: break;
  }
  return "critical";
}

std::string_view criticalStatusWord(CriticalStatus status) {
  switch (status) {
    case CriticalStatus::Overdue: return "OVERDUE";
    case CriticalStatus::DueToday: return "DUE TODAY";
    case CriticalStatus::Critical: break;
  }
  return "CRITICAL";
}

std::optional<CriticalReminder> criticalReminder(const std::vector<tasks::Task>& tasks, time::Instant now,
                                                 const time::Zone& zone) {
  std::vector<const tasks::Task*> candidates;
  for (const tasks::Task& task : tasks) {
    // An undated task counts as due by today, so undated critical tasks are always reminded.
    const bool dueByToday = !task.dueDate || tasks::isToday(task.dueDate, now, zone) ||
                            tasks::isBeforeToday(task.dueDate, now, zone);
    if (task.critical && !task.done && dueByToday) candidates.push_back(&task);
  }
  if (candidates.empty()) return std::nullopt;
  // Dated tasks sort before undated ones, and dated tasks sort by due instant. Two undated tasks
  // compare equal, so stable_sort keeps them in list order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const tasks::Task* a, const tasks::Task* b) {
    if (!a->dueDate || !b->dueDate) return a->dueDate.has_value() && !b->dueDate;
    return *a->dueDate < *b->dueDate;
  });

  const auto any = [&](auto test) { return std::any_of(candidates.begin(), candidates.end(), test); };
  CriticalReminder reminder;
  // The status is Overdue if any candidate is due before today, else DueToday if any is due today.
  // Otherwise it stays Critical, which happens only when every candidate is undated.
  if (any([&](const tasks::Task* t) { return tasks::isBeforeToday(t->dueDate, now, zone); })) {
    reminder.status = CriticalStatus::Overdue;
  } else if (any([&](const tasks::Task* t) { return tasks::isToday(t->dueDate, now, zone); })) {
    reminder.status = CriticalStatus::DueToday;
  }
  // The first candidate is copied into the reminder, so the reminder does not point into `tasks`.
  reminder.first = *candidates.front();
  std::copy_if(reminder.first.tags.begin(), reminder.first.tags.end(), std::back_inserter(reminder.tags),
               [](const std::string& tag) { return !tag.empty(); });
  // Every candidate except the first is counted: 3 candidates give others 2 and "+2 more", while 1
  // candidate gives no `more`.
  reminder.others = static_cast<int>(candidates.size()) - 1;
  if (reminder.others > 0) reminder.more = "+" + std::to_string(reminder.others) + " more";
  return reminder;
}

}  // namespace morrowly::home
