/*
 * Compares local dates in the zone, not elapsed time, so 23:59 yesterday counts as before today
 * even one minute before now. An empty instant is neither today nor before it.
 */
#include "core/tasks/day_tests.h"

namespace morrowly::tasks {

bool isToday(std::optional<time::Instant> instant, time::Instant now, const time::Zone& zone) {
  return instant && time::isSameLocalDay(*instant, now, zone);
}

bool isBeforeToday(std::optional<time::Instant> instant, time::Instant now, const time::Zone& zone) {
  return instant && time::localDateOf(*instant, zone) < time::localDateOf(now, zone);
}

bool isDoneInPast(const Task& task, time::Instant now, const time::Zone& zone) {
  return task.done && isBeforeToday(task.dueDate, now, zone);
}

}  // namespace morrowly::tasks
