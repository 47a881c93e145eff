#pragma once

#include <optional>
#include <string>

#include "core/tasks/recurrence.h"
#include "core/tasks/task.h"
#include "core/time/instant.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

// The value of a date-time field: local "yyyy-MM-ddTHH:mm".
std::string toInputText(time::Instant instant, const time::Zone& zone);
// The same for 23:59 of the instant's local day (a date-only due).
std::string endOfDayInputText(time::Instant day, const time::Zone& zone);

// True when the local time of day is 23:59: due that day at no particular time.
bool isDateOnlyDue(time::Instant due, const time::Zone& zone);

// The date alone for a date-only due, else the date with hour and minute, in the
// locale's medium style ("Mar 4, 2025" / "Mar 4, 2025, 2:30 PM" in English).
std::string formatDue(time::Instant due, const time::Zone& zone, const time::UserLocale& locale);

// The due time, or "due – end" for a task with both; nothing without a due date.
std::optional<std::string> formatWhen(const Task& task, const time::Zone& zone, const time::UserLocale& locale);

// "30 min", or whole hours ("1 hr", "2 hr") from 60 minutes on; nothing without a
// positive span between due and end.
std::optional<std::string> formatDuration(const Task& task);

// "Repeats every 2 weeks on Mon, Wed, until Mar 31, 2025"; nothing for a task that
// does not repeat.
std::string describeRecurrence(const RecurrenceRule& rule, const time::Zone& zone, const time::UserLocale& locale);
std::optional<std::string> describeRecurrence(const Task& task, const time::Zone& zone, const time::UserLocale& locale);

}  // namespace morrowly::tasks
