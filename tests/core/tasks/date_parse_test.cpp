/*
 * Checks the parsers behind typed dates and times. parseTimeOfDay reads a bare time in 24-hour
 * form or with the locale's AM/PM marker. parseDateTime reads ISO 8601 forms, month/day/year with
 * a time, or a month/day run into a time. Each is read as local time in the zone under test
 * against a fixed now. An offset written in the text overrides the zone, a skipped local time
 * moves to the end of the clock jump, and words give no result.
 */
#include "core/tasks/date_parse.h"

#include <gtest/gtest.h>

#include "support/zones.h"

namespace morrowly::tasks {
namespace {

using time::atTime;
using time::LocalDateTime;

// One en_US locale, built once and shared by every test here.
const time::UserLocale& english() {
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  return locale;
}

// Accepts an hour or h:mm followed by a marker, in any letter case, with at most one space before
// it. It also accepts 24-hour h:mm. Minutes need two digits. Leading or trailing spaces, a dot or
// no separator are refused, as are 12-hour hours outside 1 to 12 and values past 23:59.
TEST(ParseTimeOfDay, ReadsTheSixPatternsAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<TimeOfDay> expected;
  };
  const Case cases[] = {
      {"9:30pm", TimeOfDay{21, 30}},
      {"9:30 PM", TimeOfDay{21, 30}},
      {"9pm", TimeOfDay{21, 0}},
      {"9 pm", TimeOfDay{21, 0}},
      {"21:30", TimeOfDay{21, 30}},
      {"09:30", TimeOfDay{9, 30}},
      {"9:30", TimeOfDay{9, 30}},
      {"0:05", TimeOfDay{0, 5}},
      {"12am", TimeOfDay{0, 0}},
      {"12:15pm", TimeOfDay{12, 15}},
      {"11:59 Am", TimeOfDay{11, 59}},
      {"10PM", TimeOfDay{22, 0}},
      {"9.30", std::nullopt},
      {"930", std::nullopt},
      {"930pm", std::nullopt},
      {" 9pm", std::nullopt},
      {"9pm ", std::nullopt},
      {"13pm", std::nullopt},
      {"0am", std::nullopt},
      {"24:00", std::nullopt},
      {"9:60", std::nullopt},
      {"9:5", std::nullopt},
      {"9:30p", std::nullopt},
      {"9:30  pm", std::nullopt},
      {"", std::nullopt},
      {"pm", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseTimeOfDay(c.text, english()), c.expected) << '"' << c.text << '"';
}

TEST(ParseTimeOfDay, UsesTheLocaleMarkers) {
  const auto korean = time::UserLocale::named("ko_KR");
  // Markers come from the locale, so the Korean PM marker works and English pm doesn't.
  EXPECT_EQ(parseTimeOfDay("9:30" + korean.pmMarker(), korean), (TimeOfDay{21, 30}));
  EXPECT_FALSE(parseTimeOfDay("9:30pm", korean));
}

class ParseDateTime : public testing::InEachZone {
 protected:
  // Monday 10 March 2025, noon.
  time::Instant now = at(2025, 3, 10, 12, 0);
  // Turns the instant back into local fields in the zone under test, so cases can be written as
  // wall-clock times.
  std::optional<LocalDateTime> parsed(const char* text) const {
    const auto instant = parseDateTime(text, now, zone, english());
    return instant ? std::optional(local(*instant)) : std::nullopt;
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, ParseDateTime, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

// A date alone means midnight, a month alone its first day, a year alone 1 January. Week dates and
// ordinal days work, and 2024-366 is valid because 2024 is a leap year. An hour or time alone
// means today. Impossible dates, hour 24 and a space instead of T are refused.
TEST_P(ParseDateTime, ReadsFieldValuesAndTypedDatesAsLocalTime) {
  struct Case {
    const char* text;
    std::optional<LocalDateTime> expected;
  };
  // Two-digit years split at 60: 60 gives 2060 and 61 gives 1961, while three digits are taken as
  // written. After a space the time needs minutes, but a time run straight into the year may be an
  // hour alone. A date with no time is refused.
  const Case cases[] = {
      // ISO 8601: a date-time field's value, other date forms, a time alone (today).
      {"2025-03-04T14:30", atTime({2025, 3, 4}, 14, 30)},
      {"  2025-03-04T14:30 ", atTime({2025, 3, 4}, 14, 30)},
      {"2025-03-04T14:30:15.5", atTime({2025, 3, 4}, 14, 30, 15, 500)},
      {"20250304T1430", atTime({2025, 3, 4}, 14, 30)},
      {"2025-03-04", atTime({2025, 3, 4}, 0, 0)},
      {"2025-03", atTime({2025, 3, 1}, 0, 0)},
      {"2025", atTime({2025, 1, 1}, 0, 0)},
      {"2025-W11-1", atTime({2025, 3, 10}, 0, 0)},
      {"2025W115T08", atTime({2025, 3, 14}, 8, 0)},
      {"2025-069", atTime({2025, 3, 10}, 0, 0)},
      {"2024-366", atTime({2024, 12, 31}, 0, 0)},
      {"14:30", atTime({2025, 3, 10}, 14, 30)},
      {"07", atTime({2025, 3, 10}, 7, 0)},
      {"2025-02-29", std::nullopt},
      {"2025-W53", std::nullopt},
      {"2025-366", std::nullopt},
      {"2025-03-04T24:00", std::nullopt},
      {"2025-03-04 14:30", std::nullopt},
      // Month/day/year with a time.
      {"3/4/2025, 2:30 pm", atTime({2025, 3, 4}, 14, 30)},
      {"3/4/2025, 2:30PM", atTime({2025, 3, 4}, 14, 30)},
      {"03/04/2025 2:30 pm", atTime({2025, 3, 4}, 14, 30)},
      {"3/4/25 2:30pm", atTime({2025, 3, 4}, 14, 30)},
      {"3/4/60 2:30pm", atTime({2060, 3, 4}, 14, 30)},
      {"3/4/61 2:30pm", atTime({1961, 3, 4}, 14, 30)},
      {"3/4/125 2:30pm", atTime({125, 3, 4}, 14, 30)},
      {"3/4/20252:30pm", atTime({2025, 3, 4}, 14, 30)},
      {"3/4/202514:30", atTime({2025, 3, 4}, 14, 30)},
      {"12/31/20259pm", atTime({2025, 12, 31}, 21, 0)},
      {"3/4/2025 9pm", std::nullopt},
      {"2/30/20259pm", std::nullopt},
      {"13/4/20259pm", std::nullopt},
      {"3/4/2025", std::nullopt},
      // Month/day run into a time: this year, or next year once the day has gone by.
      {"3/159pm", atTime({2025, 3, 15}, 21, 0)},
      {"3/109pm", atTime({2025, 3, 10}, 21, 0)},
      {"3/101am", atTime({2025, 3, 10}, 1, 0)},
      {"3/59pm", atTime({2026, 3, 5}, 21, 0)},
      {"12/319:30 pm", atTime({2025, 12, 31}, 21, 30)},
      {"2/309pm", atTime({2026, 2, 3}, 21, 0)},  // no 30 February: day 3 at "09pm"
      {"2/30 9pm", std::nullopt},
      {"3/15", std::nullopt},
      {"3/15 9pm", std::nullopt},
      // Words belong to the composer.
      {"tomorrow", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"1/2/3/4", std::nullopt},
  };
  // With now at noon on 10 March, a run-in month/day that is today stays this year even if its
  // hour has passed. An earlier day moves to next year. "2/309pm" reads as 3 February at 09pm. A
  // space before the time, or no time, is refused.
  for (const auto& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << '"' << c.text << '"';
}

TEST_P(ParseDateTime, AZoneInTheTextWins) {
  // Z or a written offset fixes the instant in every zone. The +0100 and -05 forms are accepted; a
  // trailing colon or a one-digit hour is not.
  EXPECT_EQ(parseDateTime("2025-03-04T14:30:00Z", now, zone, english()), time::parseIsoInstant("2025-03-04T14:30:00Z"));
  EXPECT_EQ(parseDateTime("2025-03-04T14:30+0100", now, zone, english()),
            time::parseIsoInstant("2025-03-04T13:30:00Z"));
  EXPECT_EQ(parseDateTime("2025-03-04T14:30-05", now, zone, english()), time::parseIsoInstant("2025-03-04T19:30:00Z"));
  EXPECT_EQ(parseDateTime("2025-03-04T14:30+01:", now, zone, english()), std::nullopt);
  EXPECT_EQ(parseDateTime("2025-03-04T14:30+1", now, zone, english()), std::nullopt);
}

TEST_P(ParseDateTime, ASkippedLocalTimeBecomesTheMomentTheClocksJump) {
  // A time inside the skipped hour becomes the end of the jump: 03:00 in New York, 02:00 in
  // London.
  const bool newYork = std::string(GetParam()) == "America/New_York";
  EXPECT_EQ(parsed(newYork ? "2025-03-09T02:30" : "2025-03-30T01:30"),
            atTime({2025, 3, newYork ? 9 : 30}, newYork ? 3 : 2, 0));
}

TEST_P(ParseDateTime, LeapDayGoneByMovesToTheLastDayOfFebruaryNextYear) {
  // With now after 29 February 2024 the date moves to 2025, which has no 29th, so it lands on the
  // 28th.
  now = at(2024, 3, 10, 12, 0);
  EXPECT_EQ(parsed("2/299am"), atTime({2025, 2, 28}, 9, 0));
}

}  // namespace
}  // namespace morrowly::tasks
