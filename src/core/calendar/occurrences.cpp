/*
 * Expands tasks into rows for a span of local days. occurrencesForTask gives a one-off task at
 * most one row, or walks a repeating task's rule forward from its due date; occurrencesByDay
 * collects every task's rows into a map keyed by local day and sorts each day by time. Rows point
 * into the task list passed in.
 */
#include "core/calendar/occurrences.h"

#include <algorithm>

#include "core/calendar/calendar_day.h"
#include "core/tasks/recurrence.h"

namespace morrowly::calendar {

std::vector<OccurrenceRow> occurrencesForTask(const tasks::Task& task, time::LocalDate first, time::LocalDate last,
                                              const time::Zone& zone) {
  std::vector<OccurrenceRow> rows;
  // A task without a due date has no day to sit on, so it gives no rows at all.
  if (!task.dueDate) return rows;
  if (!task.recurrence) {
    const time::LocalDate day = time::localDateOf(*task.dueDate, zone);
    if (first <= day && day <= last) rows.push_back({&task, *task.dueDate, task.id, day});
    return rows;
  }
  const tasks::RecurrenceRule& rule = *task.recurrence;
  time::LocalDate end = last;
  // The until date counts by its local day, so occurrences later on that same day are still shown.
  if (rule.untilDate) end = std::min(end, time::localDateOf(*rule.untilDate, zone));

  time::Instant occurrence = *task.dueDate;
  time::LocalDate day = time::localDateOf(occurrence, zone);
  // Occurrences before `first` are stepped past without being recorded; the cap stops a rule that
  // never reaches the span.
  for (int steps = 0; day < first && steps < kMaxOccurrenceSteps; ++steps) {
    occurrence = tasks::nextOccurrence(occurrence, rule, zone);
    day = time::localDateOf(occurrence, zone);
  }
  // When the first loop gave up short of the span, nothing before it may be shown.
  for (int steps = 0; day <= end && steps < kMaxOccurrenceSteps; ++steps) {
    // The key joins the id and the ISO day, so each occurrence of one task gets a distinct key.
    if (first <= day) rows.push_back({&task, occurrence, task.id + "@" + isoDayText(day), day});
    occurrence = tasks::nextOccurrence(occurrence, rule, zone);
    day = time::localDateOf(occurrence, zone);
  }
  return rows;
}

RowsByDay occurrencesByDay(const std::vector<tasks::Task>& tasks, time::LocalDate first, time::LocalDate last,
                           const time::Zone& zone) {
  RowsByDay byDay;
  for (const tasks::Task& task : tasks)
    for (OccurrenceRow& row : occurrencesForTask(task, first, last, zone)) byDay[row.day].push_back(std::move(row));
  for (auto& [day, rows] : byDay)
    std::stable_sort(rows.begin(), rows.end(), [](const OccurrenceRow& a, const OccurrenceRow& b) {
      return a.displayDueDate < b.displayDueDate;
    });
  return byDay;
}

}  // namespace morrowly::calendar
