/*
 * Builds the date picker's month calendar and its JSON. datePicker normalises any day to the first
 * of its month and reuses the month page title. It fills whole Monday-first weeks from the week
 * holding the first to the week holding the last, so the grid has 4 to 6 weeks instead of the
 * page's fixed 42 days. Each day is flagged for month membership, today and the selection.
 */
#include "core/calendar/date_picker.h"

#include "core/calendar/calendar_day.h"
#include "core/calendar/calendar_titles.h"

namespace morrowly::calendar {

DatePicker datePicker(time::LocalDate shownMonthDay, std::optional<time::LocalDate> selected, time::LocalDate today,
                      const time::UserLocale& locale) {
  const time::LocalDate first{shownMonthDay.year, shownMonthDay.month, 1};
  const time::LocalDate last{first.year, first.month, time::daysInMonth(first.year, first.month)};
  DatePicker picker;
  // The month title does not use the count, so the default only fills the parameter.
  picker.title = pageTitle(CalendarView::Month, first, kDefaultCustomDayCount, locale);
  // Neighbours are taken from the first of the month, so plusMonths never meets a day like 31 Feb.
  picker.previousMonth = time::plusMonths(first, -1);
  picker.nextMonth = time::plusMonths(first, 1);
  for (int weekday = time::kMonday; weekday <= time::kSunday; ++weekday) {
    // Some locales end their short names with an abbreviation dot ("Mo."); heads drop it.
    std::string head = locale.weekdayName(weekday, time::NameWidth::Short);
    // For example, "Mo." becomes "Mo".
    if (head.ends_with('.')) head.pop_back();
    picker.weekdays.push_back(std::move(head));
  }
  // end is the Sunday of the last day's week. For March 2025, the grid runs from Monday 24 Feb to
  // Sunday 6 Apr, which is 42 days.
  const time::LocalDate end = time::plusDays(time::mondayOf(last), 6);
  for (time::LocalDate d = time::mondayOf(first); d <= end; d = time::plusDays(d, 1))
    picker.days.push_back({d, d.month == first.month, d == today, selected && d == *selected});
  return picker;
}

nlohmann::json toJson(const DatePicker& picker) {
  nlohmann::json days = nlohmann::json::array();
  for (const auto& d : picker.days)
    days.push_back({{"day", isoDayText(d.day)},
                    {"dayNumber", d.day.day},
                    {"inMonth", d.inMonth},
                    {"isToday", d.isToday},
                    {"isSelected", d.isSelected}});
  return {{"title", picker.title},
          {"previousMonth", isoDayText(picker.previousMonth)},
          {"nextMonth", isoDayText(picker.nextMonth)},
          {"weekdays", picker.weekdays},
          {"days", std::move(days)}};
}

}  // namespace morrowly::calendar
