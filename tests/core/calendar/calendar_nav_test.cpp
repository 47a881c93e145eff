/*
 * Tests the calendar's navigation helpers. These cover strict ISO day reading and writing,
 * stepping a page back or forward per view, the span of days each view covers, the custom
 * day-count text field, ISO week numbers, and the page titles in two locales. Across these tests
 * the custom count is clamped to 1–14 days: 0 gives 1, and 20 or 99 give 14.
 */
#include "core/calendar/calendar_nav.h"

#include <gtest/gtest.h>

#include "core/calendar/calendar_day.h"
#include "core/calendar/calendar_titles.h"

namespace morrowly::calendar {
namespace {

using time::LocalDate;

// Only the exact YYYY-MM-DD form of a real date is accepted. The 2024 leap day passes, but 30
// February, month 0 or 13, unpadded fields, spaces, time suffixes and undashed text are refused.
TEST(CalendarDay, OnlyExactIsoDatesOfRealDaysAreRead) {
  EXPECT_EQ(readIsoDay("2025-03-04"), (LocalDate{2025, 3, 4}));
  EXPECT_EQ(readIsoDay("2024-02-29"), (LocalDate{2024, 2, 29}));
  for (const char* bad : {"2025-02-30", "2025-13-01", "2025-3-4", "2025-03-04T10:00", " 2025-03-04", "20250304", "",
                          "abcd-ef-gh", "2025-00-10"})
    EXPECT_EQ(readIsoDay(bad), std::nullopt) << bad;
  EXPECT_EQ(isoDayText({2025, 3, 4}), "2025-03-04");
}

// Month steps land on the 1st, so 31 March back one gives 1 February rather than a 31st that
// February lacks. Week moves 7 days, Day 1, Three 3 (30 March to 2 April), and Custom by its
// count.
TEST(CalendarNav, PreviousAndNextMoveByTheViewsStep) {
  struct Case {
    CalendarView view;
    LocalDate from;
    int step;
    LocalDate expected;
  };
  const Case cases[] = {
      {CalendarView::Month, {2025, 3, 31}, -1, {2025, 2, 1}},  {CalendarView::Month, {2025, 12, 15}, 1, {2026, 1, 1}},
      {CalendarView::Week, {2025, 3, 5}, 1, {2025, 3, 12}},    {CalendarView::Week, {2025, 3, 5}, -1, {2025, 2, 26}},
      {CalendarView::Day, {2025, 3, 1}, -1, {2025, 2, 28}},    {CalendarView::Three, {2025, 3, 30}, 1, {2025, 4, 2}},
      {CalendarView::Custom, {2025, 3, 4}, -1, {2025, 2, 25}},
  };
  // The final argument is the custom day count. With 20 it is clamped to 14, so 4 March plus 14 is
  // 18 March.
  for (const auto& c : cases)
    EXPECT_EQ(stepDay(c.view, c.from, c.step, 7), c.expected) << viewName(c.view) << " " << isoDayText(c.from);
  EXPECT_EQ(stepDay(CalendarView::Custom, {2025, 3, 4}, 1, 20), (LocalDate{2025, 3, 18}));  // the count is clamped
}

// The grid starts on the Monday on or before the 1st, so Saturday 1 March 2025 starts at Monday 24
// February. September's grid runs 1 September to 12 October, 42 days, though the month itself fits
// in five weeks.
TEST(CalendarNav, ViewsShowTheirSpans) {
  // March 2025 begins on a Saturday; September 2025 on a Monday.
  EXPECT_EQ(monthGridSpan({2025, 3, 17}).first, (LocalDate{2025, 2, 24}));
  EXPECT_EQ(monthGridSpan({2025, 9, 30}).first, (LocalDate{2025, 9, 1}));
  EXPECT_EQ(monthGridSpan({2025, 9, 30}).last(), (LocalDate{2025, 10, 12}));
  // A Week view on Sunday 9 March starts at Monday 3 March. Three days from 30 March end on 1
  // April. A Day view spans only its own day.
  EXPECT_EQ(viewSpan(CalendarView::Week, {2025, 3, 9}, 7).first, (LocalDate{2025, 3, 3}));
  EXPECT_EQ(viewSpan(CalendarView::Three, {2025, 3, 30}, 7).last(), (LocalDate{2025, 4, 1}));
  EXPECT_EQ(viewSpan(CalendarView::Custom, {2025, 3, 4}, 0).count, 1);
  EXPECT_EQ(viewSpan(CalendarView::Custom, {2025, 3, 4}, 99).count, 14);
  EXPECT_EQ(viewSpan(CalendarView::Day, {2025, 3, 4}, 7).last(), (LocalDate{2025, 3, 4}));
}

// Spaces around the number are trimmed and a fraction is cut down (5.9 gives 5). Results clamp to
// 1–14, so negatives give 1. Trailing words, empty text, nan and inf give no value.
TEST(CalendarNav, TheDayCountFieldReadsWholeNumbersAndIgnoresText) {
  EXPECT_EQ(readDayCountText("20"), 14);
  EXPECT_EQ(readDayCountText("0"), 1);
  EXPECT_EQ(readDayCountText("-3"), 1);
  EXPECT_EQ(readDayCountText("5"), 5);
  EXPECT_EQ(readDayCountText("5.9"), 5);
  EXPECT_EQ(readDayCountText(" 9 "), 9);
  for (const char* text : {"", "abc", "5 days", "nan", "inf"}) EXPECT_EQ(readDayCountText(text), std::nullopt) << text;
}

// Week 1 is the week holding the year's first Thursday. So Monday 30 December 2024 opens 2025's
// week 1, and Sunday 3 January 2021 closes 2020's week 53. 2026 starts on a Thursday and ends on
// one, giving 53 weeks.
TEST(CalendarNav, IsoWeeksBelongToTheYearOfTheirThursday) {
  EXPECT_EQ(isoWeekNumber({2025, 3, 4}), 10);
  EXPECT_EQ(isoWeekNumber({2024, 12, 30}), 1);  // Monday of the week holding 2 January 2025
  EXPECT_EQ(isoWeekNumber({2021, 1, 3}), 53);   // Sunday closing 2020's 53rd week
  EXPECT_EQ(isoWeekNumber({2026, 12, 31}), 53);
}

// Week titles use the ISO week and the year of the span's end. Spans inside one month share a
// single month name, while spans across months repeat it. In these cases the custom day-count
// suffix appears only on the single-month spans, and 40 days is shown as 14.
TEST(CalendarTitles, EachViewNamesItsSpan) {
  const auto locale = time::UserLocale::named("en_US");
  struct Case {
    CalendarView view;
    LocalDate day;
    int count;
    const char* expected;
  };
  const Case cases[] = {
      {CalendarView::Month, {2025, 3, 4}, 7, "March 2025"},
      {CalendarView::Week, {2025, 3, 4}, 7, "Week 10 \u00b7 3 Mar\u20139 Mar 2025"},
      {CalendarView::Week, {2025, 12, 31}, 7, "Week 1 \u00b7 29 Dec\u20134 Jan 2026"},
      {CalendarView::Day, {2025, 3, 4}, 7, "Tuesday, 4 March 2025"},
      {CalendarView::Three, {2025, 3, 30}, 7, "30 Mar \u2013 1 Apr 2025"},
      {CalendarView::Three, {2025, 3, 4}, 7, "4\u20136 Mar 2025"},
      {CalendarView::Custom, {2025, 3, 28}, 7, "28 Mar \u2013 3 Apr 2025"},
      {CalendarView::Custom, {2025, 3, 4}, 7, "4\u201310 Mar 2025 \u00b7 7 days"},
      {CalendarView::Custom, {2025, 3, 4}, 40, "4\u201317 Mar 2025 \u00b7 14 days"},
  };
  for (const auto& c : cases) EXPECT_EQ(pageTitle(c.view, c.day, c.count, locale), c.expected);
}

// Month and weekday names come from the locale, while the order of the fields stays the same.
TEST(CalendarTitles, NamesFollowTheLocale) {
  const auto german = time::UserLocale::named("de_DE");
  EXPECT_EQ(pageTitle(CalendarView::Month, {2025, 3, 4}, 7, german), "M\u00e4rz 2025");
  EXPECT_EQ(pageTitle(CalendarView::Day, {2025, 3, 4}, 7, german), "Dienstag, 4 M\u00e4rz 2025");
}

}  // namespace
}  // namespace morrowly::calendar
