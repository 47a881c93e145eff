/*
 * Maps view names to and from CalendarView, cleans up custom day counts, and works out for each
 * view how far "Previous" and "Next" move and which days it shows. clampDayCount is the one gate
 * for counts: readDayCountText, stepDay and timeGridSpan all pass through it, so a count outside
 * 1..14 never reaches a span. isoWeekNumber gives the week-year number that the week title uses.
 */
#include "core/calendar/calendar_nav.h"

#include <charconv>
#include <cmath>
#include <string>

namespace morrowly::calendar {
namespace {

// The order must match CalendarView's enumerators, because viewName and readView both index this
// table by the enum's integer value.
constexpr std::string_view kViewNames[] = {"month", "week", "day", "three", "custom"};

}  // namespace

std::string_view viewName(CalendarView view) { return kViewNames[static_cast<int>(view)]; }

std::optional<CalendarView> readView(std::string_view name) {
  // The bound 5 is the table's length. Matching is exact and case-sensitive, so "Week" gives
  // nothing.
  for (int i = 0; i < 5; ++i)
    if (kViewNames[i] == name) return static_cast<CalendarView>(i);
  return std::nullopt;
}

int clampDayCount(double count) {
  // NaN falls back to the default 7 instead of clamping. Infinities reach the comparisons and
  // clamp to 1 or 14. trunc goes toward zero, so 3.9 gives 3 and -0.5 gives 1.
  if (std::isnan(count)) return kDefaultCustomDayCount;
  const double whole = std::trunc(count);
  return whole < kMinDayCount ? kMinDayCount : whole > kMaxDayCount ? kMaxDayCount : static_cast<int>(whole);
}

std::optional<int> readDayCountText(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return std::nullopt;
  const std::string trimmed(text.substr(begin, text.find_last_not_of(" \t") - begin + 1));
  double value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // The whole trimmed text must be consumed, so "5x" fails instead of reading 5, and a leading '+'
  // fails too. "1e1" reads as 10. "inf" and "nan" parse, but isfinite rejects them.
  if (error != std::errc() || end != trimmed.data() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
  return clampDayCount(value);
}

time::LocalDate stepDay(CalendarView view, time::LocalDate day, int step, int customDayCount) {
  switch (view) {
    // Month steps from the first of the month, so 31 Jan plus one lands on 1 Feb. The day of the
    // month is dropped.
    case CalendarView::Month: return time::plusMonths({day.year, day.month, 1}, step);
    case CalendarView::Week: return time::plusDays(day, 7LL * step);
    case CalendarView::Day: return time::plusDays(day, step);
    case CalendarView::Three: return time::plusDays(day, 3LL * step);
    // The count is clamped again here, so a custom count of 20 steps 14 days.
    case CalendarView::Custom: return time::plusDays(day, static_cast<long long>(clampDayCount(customDayCount)) * step);
  }
  // Reached only for a value outside the five enumerators.
  return day;
}

DaySpan monthGridSpan(time::LocalDate day) { return {time::mondayOf({day.year, day.month, 1}), kMonthGridDays}; }

DaySpan timeGridSpan(time::LocalDate day, int count, bool startAtWeekStart) {
  return {startAtWeekStart ? time::mondayOf(day) : day, clampDayCount(count)};
}

DaySpan viewSpan(CalendarView view, time::LocalDate day, int customDayCount) {
  switch (view) {
    case CalendarView::Month: return monthGridSpan(day);
    case CalendarView::Week: return timeGridSpan(day, 7, true);
    case CalendarView::Day: return {day, 1};
    case CalendarView::Three: return timeGridSpan(day, 3, false);
    case CalendarView::Custom: return timeGridSpan(day, customDayCount, false);
  }
  return {day, 1};
}

int isoWeekNumber(time::LocalDate day) {
  // The week belongs to the year that holds its Thursday.
  const time::LocalDate thursday = time::plusDays(time::mondayOf(day), 3);
  // Example: 1 Jan 2021 is a Friday. Its Monday is 28 Dec 2020 and its Thursday is 31 Dec 2020,
  // which is 365 days after 1 Jan 2020. 365 / 7 = 52, plus 1 gives week 53 of 2020.
  return static_cast<int>(time::daysBetween({thursday.year, 1, 1}, thursday) / 7 + 1);
}

}  // namespace morrowly::calendar
