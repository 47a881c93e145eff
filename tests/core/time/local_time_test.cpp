/*
 * Tests the calendar arithmetic on LocalDate: adding months, converting to and from a day count
 * since 1 January 1970, ISO weekdays and checked construction.
 */
#include "core/time/local_time.h"

#include <gtest/gtest.h>

namespace morrowly::time {
namespace {

TEST(LocalDate, MonthsKeepTheDayOrTakeTheLastDayOfAShorterMonth) {
  struct Case {
    LocalDate from;
    int months;
    LocalDate expected;
  };
  // The day is clamped to the target month's length: 31 Jan plus one month is 28 Feb in 2025 but
  // 29 Feb in 2024, and -13 months from 15 Jan 2025 gives 15 Dec 2023.
  const Case cases[] = {
      {{2025, 1, 31}, 1, {2025, 2, 28}},    {{2024, 1, 31}, 1, {2024, 2, 29}},  {{2025, 1, 31}, 3, {2025, 4, 30}},
      {{2025, 11, 30}, 3, {2026, 2, 28}},   {{2025, 3, 31}, -1, {2025, 2, 28}}, {{2025, 1, 15}, -13, {2023, 12, 15}},
      {{2025, 12, 31}, 12, {2026, 12, 31}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plusMonths(c.from, c.months), c.expected) << c.from.year << "-" << c.from.month << "-" << c.from.day;
  }
}

TEST(LocalDate, DaysRoundTripAndWeekdaysAcrossEpochAndLeapYears) {
  struct Case {
    LocalDate date;
    std::int64_t days;
    int weekday;
  };
  // Weekdays are ISO numbered, Monday 1 to Sunday 7. 1 Jan 1970 is day 0 and a Thursday, and
  // earlier dates give negative counts.
  const Case cases[] = {
      {{1970, 1, 1}, 0, 4},     {{1969, 12, 31}, -1, 3},  {{2000, 2, 29}, 11016, 2},
      {{2025, 3, 3}, 20150, 1}, {{2025, 3, 9}, 20156, 7}, {{1900, 3, 1}, -25508, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(daysSinceEpoch(c.date), c.days) << c.date.year;
    EXPECT_EQ(dateFromDaysSinceEpoch(c.days), c.date) << c.days;
    EXPECT_EQ(isoWeekday(c.date), c.weekday) << c.date.year;
  }
  EXPECT_EQ(mondayOf({2025, 3, 9}), (LocalDate{2025, 3, 3}));
  EXPECT_EQ(mondayOf({2025, 3, 3}), (LocalDate{2025, 3, 3}));
  EXPECT_EQ(plusDays({2024, 12, 31}, 60), (LocalDate{2025, 3, 1}));
}

// makeDate gives no value for a month outside 1 to 12 or a day outside that month, including 29
// Feb in a year that is not a leap year.
TEST(LocalDate, MakeDateRefusesDaysTheMonthDoesNotHave) {
  EXPECT_FALSE(makeDate(2025, 2, 29));
  EXPECT_FALSE(makeDate(2025, 2, 30));
  EXPECT_FALSE(makeDate(2025, 13, 1));
  EXPECT_FALSE(makeDate(2025, 4, 0));
  EXPECT_EQ(makeDate(2024, 2, 29), (LocalDate{2024, 2, 29}));
}

}  // namespace
}  // namespace morrowly::time
