/*
 * Tests readIcsDate on the three ICS date forms: UTC with a trailing Z in either case, local wall
 * time, and date only. Surrounding spaces are trimmed and everything up to the last colon is
 * dropped. Each result is a wall time paired with its form, a date-only value reading as midnight.
 */
#include <gtest/gtest.h>

#include "core/calendar/ics_dates.h"

namespace morrowly::calendar {
namespace {

using time::atTime;
using time::LocalDate;

TEST(ReadIcsDate, ReadsTheThreeForms) {
  struct Case {
    const char* text;
    IcsDate date;
  };
  const Case cases[] = {
      {"20250304T090000Z", {atTime({2025, 3, 4}, 9, 0), IcsDateForm::Utc}},
      {"20250304t090000z", {atTime({2025, 3, 4}, 9, 0), IcsDateForm::Utc}},
      {"20250304T235959", {atTime({2025, 3, 4}, 23, 59, 59), IcsDateForm::Local}},
      {"20250304", {atTime({2025, 3, 4}, 0, 0), IcsDateForm::Date}},
      {"  20240229  ", {atTime({2024, 2, 29}, 0, 0), IcsDateForm::Date}},
      // Parameters that held a ":" leave their tail in the value.
      {"America/New_York:20250304T090000", {atTime({2025, 3, 4}, 9, 0), IcsDateForm::Local}},
      {"a:b: 20250304T090000Z", {atTime({2025, 3, 4}, 9, 0), IcsDateForm::Utc}},
  };
  for (const auto& c : cases) {
    const auto date = readIcsDate(c.text);
    ASSERT_TRUE(date) << c.text;
    EXPECT_EQ(*date, c.date) << c.text;
  }
}

// 20250229 fails because 2025 is not a leap year. Hour 24, minute 60, second 60, a short time, a
// doubled Z, numeric offsets and dashed ISO text are all refused.
TEST(ReadIcsDate, RefusesWhatIsNotARealDateOrTime) {
  for (const char* text :
       {"", "2025030", "202503041", "20250230", "20250229", "20251301", "20250304T240000", "20250304T126000",
        "20250304T120060", "20250304X090000", "20250304T0900Z", "20250304T090000ZZ", "2025-03-04",
        "2025-03-04T09:00:00Z", "20250304T090000+0100", "tomorrow", "a:b"})
    EXPECT_FALSE(readIcsDate(text)) << text;
}

}  // namespace
}  // namespace morrowly::calendar
