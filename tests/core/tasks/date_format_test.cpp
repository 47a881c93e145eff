/*
 * Checks the texts shown for task times, run once in each test zone. These cover due dates,
 * due-to-end spans, durations, recurrence sentences, and the values for local date-time fields. A
 * due at 23:59 local reads as a date alone. Durations are real elapsed time, rounded to minutes
 * and then to hours. Recurrence sentences come from rules passed through normalizeRecurrence.
 */
#include "core/tasks/date_format.h"

#include <gtest/gtest.h>

#include "support/zones.h"

namespace morrowly::tasks {
namespace {

using nlohmann::json;

// ICU's English puts a narrow no-break space between the time and its marker.
constexpr const char* kNarrowSpace = "\u202f";

// One en_US locale, built once and shared by every test here.
const time::UserLocale& english() {
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  return locale;
}

class DateTexts : public testing::InEachZone {
 protected:
  // Builds a bare task with only a due and an optional end.
  Task spanning(time::Instant due, std::optional<time::Instant> end) const {
    Task task;
    task.dueDate = due;
    task.endDate = end;
    return task;
  }
};
// Runs each test once for every zone in kTestZones, named by zone.
INSTANTIATE_TEST_SUITE_P(Zones, DateTexts, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(DateTexts, ADueAt2359ShowsTheDateAlone) {
  // 23:59 marks a date-only due, so no time shows; midnight and 23:58 keep their time.
  EXPECT_EQ(formatDue(at(2025, 3, 4, 23, 59), zone, english()), "Mar 4, 2025");
  EXPECT_EQ(formatDue(at(2025, 3, 4, 0, 0), zone, english()), std::string("Mar 4, 2025, 12:00") + kNarrowSpace + "AM");
  EXPECT_EQ(formatDue(at(2025, 3, 4, 23, 58), zone, english()),
            std::string("Mar 4, 2025, 11:58") + kNarrowSpace + "PM");
  // The date-only form follows the locale's own date order.
  EXPECT_EQ(formatDue(at(2025, 3, 4, 23, 59), zone, time::UserLocale::named("de_DE")), "04.03.2025");
}

TEST_P(DateTexts, WhenJoinsDueAndEndWithAnEnDash) {
  const std::string nine = std::string("Mar 4, 2025, 9:00") + kNarrowSpace + "AM";
  const std::string ten = std::string("Mar 4, 2025, 10:30") + kNarrowSpace + "AM";
  // Both ends are written in full even on the same day, joined by an en dash.
  EXPECT_EQ(formatWhen(spanning(at(2025, 3, 4, 9, 0), at(2025, 3, 4, 10, 30)), zone, english()), nine + " – " + ten);
  EXPECT_EQ(formatWhen(spanning(at(2025, 3, 4, 9, 0), std::nullopt), zone, english()), nine);
  // A task with no due has no text.
  EXPECT_EQ(formatWhen(Task{}, zone, english()), std::nullopt);
}

TEST_P(DateTexts, DurationRoundsToMinutesThenHours) {
  struct Case {
    std::int64_t spanMs;
    std::optional<std::string> expected;
  };
  // Under an hour the span rounds to the nearest minute, halves up: 29:30 gives 30 min, 29:29.999
  // gives 29. 59 min 36 s rounds to 60 min, so it shows as 1 hr. Hours round halves up too: 89 min
  // is 1 hr, 90 min is 2, 150 min is 3. Anything that rounds to zero minutes, and any zero or
  // negative span, gives no text.
  const Case cases[] = {
      {30 * 60'000, "30 min"},
      {29 * 60'000 + 30'000, "30 min"},
      {29 * 60'000 + 29'999, "29 min"},
      {59 * 60'000 + 36'000, "1 hr"},
      {60 * 60'000, "1 hr"},
      {89 * 60'000, "1 hr"},
      {90 * 60'000, "2 hr"},
      {150 * 60'000, "3 hr"},
      {29'999, std::nullopt},
      {0, std::nullopt},
      {-60 * 60'000, std::nullopt},
  };
  const time::Instant due = at(2025, 3, 4, 9, 0);
  for (const auto& c : cases) EXPECT_EQ(formatDuration(spanning(due, due.plusMs(c.spanMs))), c.expected) << c.spanMs;
  EXPECT_EQ(formatDuration(spanning(due, std::nullopt)), std::nullopt);
}

// New York's spring change is on 9 March and London's on 30 March. The wall clock shows four
// hours, but one was skipped.
TEST_P(DateTexts, DurationCountsRealTimeAcrossTheSpringChange) {
  // 00:00 to 04:00 on the spring day is three hours of real time.
  const int day = std::string(GetParam()) == "America/New_York" ? 9 : 30;
  EXPECT_EQ(formatDuration(spanning(at(2025, 3, day, 0, 0), at(2025, 3, day, 4, 0))), "3 hr");
}

TEST_P(DateTexts, RecurrenceReadsAsASentence) {
  // The end date is written as instant text and read back through normalizeRecurrence.
  const std::string until = time::toIso(at(2025, 3, 31, 23, 59));
  struct Case {
    json rule;
    std::optional<std::string> expected;
  };
  // Every interval keeps the word "every". Weekdays, with 1 as Monday and given in any order, are
  // listed sorted. A yearly rule gives no sentence, because normalizeRecurrence refuses it.
  const Case cases[] = {
      {{{"frequency", "daily"}, {"interval", 1}}, "Repeats every 1 day"},
      {{{"frequency", "daily"}, {"interval", 3}}, "Repeats every 3 days"},
      {{{"frequency", "weekly"}, {"interval", 1}}, "Repeats every 1 week"},
      {{{"frequency", "weekly"}, {"interval", 2}, {"weekdays", {3, 1}}, {"untilDate", until}},
       "Repeats every 2 weeks on Mon, Wed, until Mar 31, 2025"},
      {{{"frequency", "weekly"}, {"interval", 1}, {"weekdays", {7, 6, 5, 4, 3, 2, 1}}},
       "Repeats every 1 week on Mon, Tue, Wed, Thu, Fri, Sat, Sun"},
      {{{"frequency", "monthly"}, {"interval", 1}}, "Repeats every 1 month"},
      {{{"frequency", "monthly"}, {"interval", 6}}, "Repeats every 6 months"},
      {{{"frequency", "yearly"}, {"interval", 1}}, std::nullopt},
  };
  for (const auto& c : cases) {
    Task task;
    task.recurrence = normalizeRecurrence(c.rule);
    EXPECT_EQ(describeRecurrence(task, zone, english()), c.expected) << c.rule;
  }
  EXPECT_EQ(describeRecurrence(Task{}, zone, english()), std::nullopt);
}

TEST_P(DateTexts, InputTextIsTheLocalFieldValue) {
  // Field text truncates rather than rounds: 07:05:59.999 shows as 07:05.
  EXPECT_EQ(toInputText(at(2025, 3, 4, 14, 30), zone), "2025-03-04T14:30");
  EXPECT_EQ(toInputText(at(2025, 3, 4, 7, 5).plusMs(59'999), zone), "2025-03-04T07:05");
  // The end-of-day text is 23:59 of that local day, whatever the time.
  EXPECT_EQ(endOfDayInputText(at(2025, 3, 4, 0, 0), zone), "2025-03-04T23:59");
  EXPECT_EQ(endOfDayInputText(at(2025, 3, 4, 23, 59).plusMs(59'999), zone), "2025-03-04T23:59");
}

}  // namespace
}  // namespace morrowly::tasks
