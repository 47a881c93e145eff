#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/time/instant.h"
#include "core/time/local_time.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// One appearance of a task on one day. `task` points into the list the row was made
// from, which must outlive the row.
struct OccurrenceRow {
  const tasks::Task* task = nullptr;
  time::Instant displayDueDate;
  // The task's id, or for a repeating task its id, "@" and the ISO date of the day.
  std::string rowKey;
  time::LocalDate day;  // the local day of displayDueDate

  bool operator==(const OccurrenceRow&) const = default;
};

// A local day to its rows, each list in time order.
using RowsByDay = std::map<time::LocalDate, std::vector<OccurrenceRow>>;

// Each of the two stepping loops of a repeating task stops here, so a rule that cannot
// advance never stalls a view.
inline constexpr int kMaxOccurrenceSteps = 10000;

// The task's rows on the days from `first` to `last`, both included. A repeating task
// starts at its dueDate (earlier occurrences are not shown) and stops after the local day
// of its rule's untilDate.
std::vector<OccurrenceRow> occurrencesForTask(const tasks::Task& task, time::LocalDate first, time::LocalDate last,
                                              const time::Zone& zone);

// Every task's rows grouped by day, each day ordered by time; rows at the same time keep
// the order of their tasks in the list.
RowsByDay occurrencesByDay(const std::vector<tasks::Task>& tasks, time::LocalDate first, time::LocalDate last,
                           const time::Zone& zone);

}  // namespace morrowly::calendar
