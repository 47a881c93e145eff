/*
 * Formats times for the grid and the quick-add popover in a fixed twelve-hour clock with AM/PM.
 * hour12 and marker are shared by every formatter. clockRangeText uses the shortened form, which
 * drops the minutes on a full hour.
 */
#include "core/calendar/clock_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/calendar/calendar_day.h"

namespace morrowly::calendar {
namespace {

constexpr const char* kEnDash = "\u2013";

// Hours 0 and 12 both read as 12: 0 gives 12 AM, 12 gives 12 PM, and 13 gives 1 PM.
int hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }
const char* marker(int hour) { return hour < 12 ? "AM" : "PM"; }

// "9" on the full hour, else "9:30".
std::string shortClock(const time::LocalDateTime& t) {
  char buf[16];
  if (t.minute == 0) {
    std::snprintf(buf, sizeof buf, "%d", hour12(t.hour));
  } else {
    std::snprintf(buf, sizeof buf, "%d:%02d", hour12(t.hour), t.minute);
  }
  return buf;
}

}  // namespace

std::string clockText(int hour, int minute) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", hour12(hour), minute, marker(hour));
  return buf;
}

std::string formatMinuteOfDay(int minute) {
  // Minute 1440 becomes 0 and reads "12:00 AM". Minute 605 splits into 10 and 5 and reads "10:05
  // AM".
  const int m = minute >= kMinutesPerDay ? 0 : std::max(0, minute);
  return clockText(m / 60, m % 60);
}

std::string hourLabel(int hour) { return std::to_string(hour12(hour)) + " " + marker(hour); }

std::string clockRangeText(const time::LocalDateTime& start, const time::LocalDateTime& end) {
  const std::string from = shortClock(start), to = shortClock(end);
  // A shared marker is written once, so 9:00 and 10:30 both AM give "9–10:30 AM".
  if (std::string_view(marker(start.hour)) == marker(end.hour)) return from + kEnDash + to + " " + marker(end.hour);
  return from + " " + marker(start.hour) + kEnDash + to + " " + marker(end.hour);
}

std::string durationText(std::int64_t ms) {
  // Rounds to the nearest minute: 89,500 ms is 1.49 minutes and gives 1, while 90,000 ms is 1.5
  // and llround gives 2. Negative results become 0.
  const auto minutes = std::max<std::int64_t>(0, std::llround(static_cast<double>(ms) / kMsPerMinute));
  const std::int64_t hours = minutes / 60, rest = minutes % 60;
  if (hours > 0 && rest > 0) return std::to_string(hours) + " hr " + std::to_string(rest) + " min";
  if (hours > 0) return std::to_string(hours) + " hr";
  // Under an hour, the minutes stand alone, which includes "0 min".
  return std::to_string(minutes) + " min";
}

}  // namespace morrowly::calendar
