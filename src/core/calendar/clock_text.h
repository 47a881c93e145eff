#pragma once

#include <cstdint>
#include <string>

#include "core/time/local_time.h"

namespace morrowly::calendar {

// The calendar's twelve-hour clock with "AM"/"PM", whatever the locale.

// "9:05 AM".
std::string clockText(int hour, int minute);
inline std::string clockText(const time::LocalDateTime& t) { return clockText(t.hour, t.minute); }
// A minute of the day as "h:mm a"; 1440 or more is "12:00 AM", a negative minute counts as 0.
std::string formatMinuteOfDay(int minute);
// The gutter's hour label: "12 AM", "1 AM", ... "11 PM".
std::string hourLabel(int hour);

// A range of the quick-add popover: "9–10:30 AM" when both ends share a marker, else
// "11 AM–1 PM"; an end on the full hour drops its minutes.
std::string clockRangeText(const time::LocalDateTime& start, const time::LocalDateTime& end);
// "1 hr 30 min", "2 hr", "45 min", "0 min": the whole minutes between, rounded, never negative.
std::string durationText(std::int64_t ms);

}  // namespace morrowly::calendar
