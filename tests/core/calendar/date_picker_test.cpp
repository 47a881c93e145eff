/*
 * Tests the month date picker. The arguments are a day in the shown month, an optional selected
 * day, today and a locale. The picker lays out whole Monday-first weeks around the month and flags
 * which days are in it, which is today and which is selected. It also gives the first days of the
 * months before and after, a title and localised weekday headers.
 */
#include "core/calendar/date_picker.h"

#include <gtest/gtest.h>

#include "core/calendar/calendar_day.h"

namespace morrowly::calendar {
namespace {

using time::LocalDate;

TEST(DatePicker, ShowsWholeWeeksOfTheMonthMondayFirst) {
  const auto english = time::UserLocale::named("en_US");
  struct Case {
    LocalDate shown;
    const char* title;
    const char* firstDay;
    const char* lastDay;
    std::size_t dayCount;
    const char* previousMonth;
    const char* nextMonth;
  };
  // Only weeks touching the month are shown, so the count varies. January 2025 runs Wednesday to
  // Friday and needs 35 days. December 2024 starts on a Sunday and needs 42.
  const Case cases[] = {
      // Begins on a Saturday and ends on a Monday: six weeks.
      {{2025, 3, 18}, "March 2025", "2025-02-24", "2025-04-06", 42, "2025-02-01", "2025-04-01"},
      // Exactly four weeks, Monday to Sunday.
      {{2021, 2, 9}, "February 2021", "2021-02-01", "2021-02-28", 28, "2021-01-01", "2021-03-01"},
      {{2025, 1, 31}, "January 2025", "2024-12-30", "2025-02-02", 35, "2024-12-01", "2025-02-01"},
      {{2024, 12, 1}, "December 2024", "2024-11-25", "2025-01-05", 42, "2024-11-01", "2025-01-01"},
  };
  for (const auto& c : cases) {
    // Today is 1 January 2000, outside every shown span, and nothing is selected.
    const DatePicker picker = datePicker(c.shown, std::nullopt, {2000, 1, 1}, english);
    EXPECT_EQ(picker.title, c.title);
    ASSERT_EQ(picker.days.size(), c.dayCount) << c.title;
    EXPECT_EQ(isoDayText(picker.days.front().day), c.firstDay);
    EXPECT_EQ(isoDayText(picker.days.back().day), c.lastDay);
    EXPECT_EQ(isoDayText(picker.previousMonth), c.previousMonth);
    EXPECT_EQ(isoDayText(picker.nextMonth), c.nextMonth);
    // Comparing months alone is enough because the grid only reaches into the adjacent months.
    for (const auto& d : picker.days) EXPECT_EQ(d.inMonth, d.day.month == c.shown.month) << isoDayText(d.day);
  }
}

TEST(DatePicker, MarksTodayAndTheSelectedDayInTheLocalesWeekdays) {
  const auto picker = datePicker({2025, 3, 1}, LocalDate{2025, 3, 31}, LocalDate{2025, 4, 2},
                                 time::UserLocale::named("en_US"));
  std::vector<std::string> today, selected;
  for (const auto& d : picker.days) {
    if (d.isToday) today.push_back(isoDayText(d.day));
    if (d.isSelected) selected.push_back(isoDayText(d.day));
  }
  // Today lies in the trailing week of the next month and is still marked.
  EXPECT_EQ(today, std::vector<std::string>{"2025-04-02"});
  EXPECT_EQ(selected, std::vector<std::string>{"2025-03-31"});
  EXPECT_EQ(picker.weekdays, (std::vector<std::string>{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}));
  // Headers take their two-letter names from the locale, always starting with Monday.
  EXPECT_EQ(datePicker({2025, 3, 1}, std::nullopt, {2025, 3, 3}, time::UserLocale::named("de_DE")).weekdays,
            (std::vector<std::string>{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
}

}  // namespace
}  // namespace morrowly::calendar
