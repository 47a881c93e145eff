#pragma once

#include <optional>
#include <string_view>

#include "core/time/local_time.h"

namespace morrowly::calendar {

enum class CalendarView { Month, Week, Day, Three, Custom };

std::string_view viewName(CalendarView view);  // "month", "week", "day", "three", "custom"
std::optional<CalendarView> readView(std::string_view name);

inline constexpr int kMinDayCount = 1;
inline constexpr int kMaxDayCount = 14;
inline constexpr int kDefaultCustomDayCount = 7;
inline constexpr int kMonthGridDays = 42;

int clampDayCount(double count);
// What the "Days" field does with typed text: a number read as a whole number and
// clamped to 1..14; anything else is ignored (nothing).
std::optional<int> readDayCountText(std::string_view text);

// The current day after "Previous" (step -1) or "Next" (step +1) in a view.
time::LocalDate stepDay(CalendarView view, time::LocalDate day, int step, int customDayCount);

// The days a view shows.
struct DaySpan {
  time::LocalDate first;
  int count = 1;
  time::LocalDate last() const { return time::plusDays(first, count - 1); }
};

// The Monday of the week holding the first of the day's month, and 42 days from there.
DaySpan monthGridSpan(time::LocalDate day);
// From the Monday of the day's week, or from the day itself, `count` (clamped) days.
DaySpan timeGridSpan(time::LocalDate day, int count, bool startAtWeekStart);
DaySpan viewSpan(CalendarView view, time::LocalDate day, int customDayCount);

// ISO 8601 week number (1..53) of the week holding the day.
int isoWeekNumber(time::LocalDate day);

}  // namespace morrowly::calendar
