/*
 * Works out the due and end a sidebar task gets when dropped on a whole day or a time slot,
 * turning the target's local day and minute into instants through the zone.
 */
#include "core/calendar/task_drop.h"

#include "core/calendar/calendar_day.h"

namespace morrowly::calendar {
namespace {

constexpr std::int64_t kDefaultLengthMs = 3'600'000;

}  // namespace

std::optional<Schedule> dropSchedule(const tasks::Task& task, const DropTarget& target, time::Instant now,
                                     const time::Zone& zone) {
  if (tasks::isIcsTask(task)) return std::nullopt;
  const auto day = readIsoDay(target.dayIso);
  // A day text that does not read as a date schedules the task at `now`, with no end.
  if (!day) return Schedule{task.id, now, std::nullopt};
  if (target.kind == DropTarget::Kind::AllDay)
    return Schedule{task.id, zone.toInstant(time::atTime(*day, 23, 59, 59, 999), time::Choose::Latest), std::nullopt};
  std::int64_t length = kDefaultLengthMs;
  // A task due 9:00 and ending 10:30 keeps its 5,400,000 ms at the new slot.
  if (task.dueDate && task.endDate && *task.endDate > *task.dueDate) length = task.endDate->ms - task.dueDate->ms;
  const time::Instant due = slotInstant(*day, target.minuteOfDay, zone);
  return Schedule{task.id, due, due.plusMs(length)};
}

}  // namespace morrowly::calendar
