/*
 * Builds the page heading for each view from the locale's month and weekday names, while the year
 * digits, day numbers and separators stay fixed. The three-day and custom views go through
 * rangeTitle, which compares year and month to decide whether the month is named once or at both
 * ends. Custom titles clamp the count the same way the view builder does, so the title and the
 * drawn columns cover the same days.
 */
#include "core/calendar/calendar_titles.h"

#include <cstdio>

namespace morrowly::calendar {
namespace {

using time::NameWidth;

std::string year(time::LocalDate d) {
  char buf[16];
  // %04d pads short years, so year 987 prints as "0987".
  std::snprintf(buf, sizeof buf, "%04d", d.year);
  return buf;
}

// "d MMM": 3 Mar.
std::string dayShortMonth(time::LocalDate d, const time::UserLocale& locale) {
  return std::to_string(d.day) + " " + locale.monthName(d.month, NameWidth::Abbreviated);
}

// "d MMM yyyy": 9 Mar 2025.
std::string dayShortMonthYear(time::LocalDate d, const time::UserLocale& locale) {
  return dayShortMonth(d, locale) + " " + year(d);
}

// The three-day and custom titles: the month is named once when both ends share it.
std::string rangeTitle(time::LocalDate first, time::LocalDate last, const time::UserLocale& locale,
                       const std::string& sameMonthSuffix) {
  // Both year and month are compared. 30 Dec 2024 to 1 Jan 2025 gives "30 Dec – 1 Jan 2025", which
  // drops the first end's year.
  if (first.year != last.year || first.month != last.month)
    return dayShortMonth(first, locale) + " \u2013 " + dayShortMonthYear(last, locale);
  return std::to_string(first.day) + "\u2013" + dayShortMonthYear(last, locale) + sameMonthSuffix;
}

}  // namespace

std::string pageTitle(CalendarView view, time::LocalDate day, int customDayCount, const time::UserLocale& locale) {
  switch (view) {
    case CalendarView::Month: return locale.monthName(day.month, NameWidth::Wide) + " " + year(day);
    case CalendarView::Week: {
      const time::LocalDate monday = time::mondayOf(day);
      // The number comes from the day and the dates from its Monday. The seven days share one ISO
      // week, so the two agree. A week that crosses a year still uses one year: "Week 1 · 30 Dec–5
      // Jan 2025".
      return "Week " + std::to_string(isoWeekNumber(day)) + " \u00b7 " + dayShortMonth(monday, locale) + "\u2013" +
             dayShortMonthYear(time::plusDays(monday, 6), locale);
    }
    case CalendarView::Day:
      return locale.weekdayName(time::isoWeekday(day), NameWidth::Wide) + ", " + std::to_string(day.day) + " " +
             locale.monthName(day.month, NameWidth::Wide) + " " + year(day);
    case CalendarView::Three: return rangeTitle(day, time::plusDays(day, 2), locale, "");
    case CalendarView::Custom: {
      const int count = clampDayCount(customDayCount);
      // count - 1 because both ends are included: a count of 7 from 4 Mar ends on 10 Mar.
      return rangeTitle(day, time::plusDays(day, count - 1), locale, " \u00b7 " + std::to_string(count) + " days");
    }
  }
  // Reached only for a value outside the enumerators.
  return {};
}

}  // namespace morrowly::calendar
