#pragma once

#include <optional>
#include <string>

#include "core/calendar/grid_drag.h"
#include "core/tasks/task.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// What lies under the pointer when a carried task is released: a quarter-hour slot of a
// day column, or a day as a whole (a month cell, the day list, a day header or all-day cell).
struct DropTarget {
  enum class Kind { Timed, AllDay };
  Kind kind = Kind::AllDay;
  std::string dayIso;
  int minuteOfDay = 0;  // Timed only
};

// The schedule a task carried from the sidebar gets on a target: the end of the day with
// no end for a whole day; the slot's time for a slot, keeping the task's length (an hour
// when it has none). Nothing for a read-only task.
std::optional<Schedule> dropSchedule(const tasks::Task& task, const DropTarget& target, time::Instant now,
                                     const time::Zone& zone);

}  // namespace morrowly::calendar
