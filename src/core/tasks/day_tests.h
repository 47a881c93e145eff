#pragma once

#include <optional>

#include "core/tasks/task.h"
#include "core/time/instant.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

// Whether an instant falls on today's local date, or on an earlier one; `now` says what
// today is. Nothing (a task without a due date) is neither.
bool isToday(std::optional<time::Instant> instant, time::Instant now, const time::Zone& zone);
bool isBeforeToday(std::optional<time::Instant> instant, time::Instant now, const time::Zone& zone);

// Done, and due on a day before today.
bool isDoneInPast(const Task& task, time::Instant now, const time::Zone& zone);

}  // namespace morrowly::tasks
