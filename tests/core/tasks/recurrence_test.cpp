/*
 * Checks recurrence rules. normalizeRecurrence turns stored JSON into a RecurrenceRule, repairing
 * the interval, weekdays and untilDate and refusing unknown frequencies. nextOccurrence steps a
 * due instant to the next occurrence by local wall-clock fields in the zone under test. Normalize
 * cases compare through toStoredJson, so they also fix which keys a rule writes back.
 */
#include "core/tasks/recurrence.h"

#include <gtest/gtest.h>

#include "support/zones.h"

namespace morrowly::tasks {
namespace {

using nlohmann::json;
using time::atTime;
using time::LocalDateTime;

TEST(NormalizeRecurrence, RepairsLooseRulesAndRefusesUnknownOnes) {
  struct Case {
    const char* stored;
    const char* expected;  // "null" when there is no rule
  };
  // Intervals below 1 become 1, fractions truncate (2.7 gives 2), anything above 365 clamps to
  // 365, and a missing or non-number interval gives 1. Weekdays keep whole values 1 to 7,
  // truncating 2.9 to 2, and drop strings, nulls and duplicates before sorting. An empty result, a
  // non-list or a non-weekly rule writes no weekdays. untilDate is rewritten as UTC milliseconds
  // with Z; unreadable or empty text is dropped, as are unknown keys. Frequency matching is
  // case-sensitive.
  const Case cases[] = {
      {R"({"frequency":"daily","interval":0})", R"({"frequency":"daily","interval":1})"},
      {R"({"frequency":"daily","interval":-3})", R"({"frequency":"daily","interval":1})"},
      {R"({"frequency":"daily","interval":2.7})", R"({"frequency":"daily","interval":2})"},
      {R"({"frequency":"daily","interval":1000})", R"({"frequency":"daily","interval":365})"},
      {R"({"frequency":"monthly","interval":"2"})", R"({"frequency":"monthly","interval":1})"},
      {R"({"frequency":"monthly"})", R"({"frequency":"monthly","interval":1})"},
      {R"({"frequency":"weekly","interval":1,"weekdays":[3,1,3,8,0,2.9,"4",null]})",
       R"({"frequency":"weekly","interval":1,"weekdays":[1,2,3]})"},
      {R"({"frequency":"weekly","interval":2,"weekdays":[0,9]})", R"({"frequency":"weekly","interval":2})"},
      {R"({"frequency":"weekly","interval":2,"weekdays":5})", R"({"frequency":"weekly","interval":2})"},
      {R"({"frequency":"daily","interval":1,"weekdays":[1,2]})", R"({"frequency":"daily","interval":1})"},
      {R"({"frequency":"daily","interval":1,"untilDate":"2025-03-31T22:59:00.000Z","extra":1})",
       R"({"frequency":"daily","interval":1,"untilDate":"2025-03-31T22:59:00.000Z"})"},
      {R"({"frequency":"daily","interval":1,"untilDate":"2025-03-31T23:59:00+01:00"})",
       R"({"frequency":"daily","interval":1,"untilDate":"2025-03-31T22:59:00.000Z"})"},
      {R"({"frequency":"daily","interval":3,"untilDate":"next week"})", R"({"frequency":"daily","interval":3})"},
      {R"({"frequency":"daily","interval":3,"untilDate":""})", R"({"frequency":"daily","interval":3})"},
      {R"({"frequency":"yearly","interval":1})", "null"},
      {R"({"frequency":"Daily","interval":1})", "null"},
      {R"({"interval":1})", "null"},
      {R"("daily")", "null"},
      {R"(null)", "null"},
  };
  for (const auto& c : cases) {
    const auto rule = normalizeRecurrence(json::parse(c.stored));
    // A refused rule is compared as JSON null.
    EXPECT_EQ(rule ? toStoredJson(*rule) : json(nullptr), json::parse(c.expected)) << c.stored;
  }
}

TEST(NormalizeRecurrence, WeekdayListsOnTheirOwn) {
  // 7.9 truncates to 7 and merges with the other 7, and the result is sorted.
  EXPECT_EQ(normalizeWeekdays(json::parse("[7, 7.9, 1]")), (std::vector<int>{1, 7}));
  // An empty list or an object gives no list at all, rather than an empty one.
  EXPECT_FALSE(normalizeWeekdays(json::parse("[]")));
  EXPECT_FALSE(normalizeWeekdays(json::parse(R"({"0": 1})")));
}

class NextOccurrence : public testing::InEachZone {};
INSTANTIATE_TEST_SUITE_P(Zones, NextOccurrence, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

// Dereferences the result unchecked, so only rules that normalizeRecurrence accepts may be passed
// here.
RecurrenceRule rule(const char* text) { return *normalizeRecurrence(json::parse(text)); }

// Monthly steps clamp to the target month's last day and then step on from the clamped day: 31 Jan
// gives 28 Feb, then 28 Mar. Two months from 31 Dec gives 28 Feb of the next year. Weekly without
// days simply adds interval weeks.
TEST_P(NextOccurrence, StepsInTheLocalWallClock) {
  struct Case {
    const char* what;
    const char* rule;
    LocalDateTime due;
    LocalDateTime next;
  };
  // With weekdays, the next listed day later in the same Monday-first week wins. Past the last
  // listed day, the step jumps interval weeks to the first listed day: Friday 7 March every 3
  // weeks gives Monday 24 March. A Sunday due goes to Monday, and the list order in the rule
  // doesn't matter.
  const Case cases[] = {
      {"daily", R"({"frequency":"daily","interval":1})", atTime({2025, 3, 1}, 9, 0), atTime({2025, 3, 2}, 9, 0)},
      {"every 3 days", R"({"frequency":"daily","interval":3})", atTime({2025, 2, 27}, 9, 0),
       atTime({2025, 3, 2}, 9, 0)},
      {"monthly from 31 Jan", R"({"frequency":"monthly","interval":1})", atTime({2025, 1, 31}, 9, 0),
       atTime({2025, 2, 28}, 9, 0)},
      {"monthly from 31 Jan, leap year", R"({"frequency":"monthly","interval":1})", atTime({2024, 1, 31}, 9, 0),
       atTime({2024, 2, 29}, 9, 0)},
      {"monthly from 28 Feb stays on the 28th", R"({"frequency":"monthly","interval":1})", atTime({2025, 2, 28}, 9, 0),
       atTime({2025, 3, 28}, 9, 0)},
      {"every 2 months over the year's end", R"({"frequency":"monthly","interval":2})", atTime({2025, 12, 31}, 8, 15),
       atTime({2026, 2, 28}, 8, 15)},
      {"weekly, no days", R"({"frequency":"weekly","interval":2})", atTime({2025, 3, 4}, 9, 0),
       atTime({2025, 3, 18}, 9, 0)},
      {"Mon+Fri from Friday wraps to Monday", R"({"frequency":"weekly","interval":1,"weekdays":[1,5]})",
       atTime({2025, 3, 7}, 9, 0), atTime({2025, 3, 10}, 9, 0)},
      {"Mon+Fri every 3 weeks from Friday", R"({"frequency":"weekly","interval":3,"weekdays":[1,5]})",
       atTime({2025, 3, 7}, 9, 0), atTime({2025, 3, 24}, 9, 0)},
      {"Mon+Fri every 3 weeks from Monday stays in the week", R"({"frequency":"weekly","interval":3,"weekdays":[5,1]})",
       atTime({2025, 3, 3}, 9, 0), atTime({2025, 3, 7}, 9, 0)},
      {"Wednesday only, due on a Tuesday", R"({"frequency":"weekly","interval":1,"weekdays":[3]})",
       atTime({2025, 3, 4}, 9, 0), atTime({2025, 3, 5}, 9, 0)},
      {"Mon+Wed every 2 weeks from Wednesday", R"({"frequency":"weekly","interval":2,"weekdays":[1,3]})",
       atTime({2025, 3, 5}, 9, 0), atTime({2025, 3, 17}, 9, 0)},
      {"Monday only, due on a Sunday", R"({"frequency":"weekly","interval":1,"weekdays":[1]})",
       atTime({2025, 3, 9}, 18, 45, 30, 250), atTime({2025, 3, 10}, 18, 45, 30, 250)},
      {"due off the list: the next listed day", R"({"frequency":"weekly","interval":1,"weekdays":[2,4]})",
       atTime({2025, 3, 5}, 7, 0), atTime({2025, 3, 6}, 7, 0)},
      // Each zone's changes: 9 Mar / 2 Nov in New York, 30 Mar / 26 Oct in London.
      {"daily into New York's spring change", R"({"frequency":"daily","interval":1})", atTime({2025, 3, 8}, 9, 0),
       atTime({2025, 3, 9}, 9, 0)},
      {"daily into London's spring change", R"({"frequency":"daily","interval":1})", atTime({2025, 3, 29}, 9, 0),
       atTime({2025, 3, 30}, 9, 0)},
      {"daily into London's autumn change", R"({"frequency":"daily","interval":1})", atTime({2025, 10, 25}, 9, 0),
       atTime({2025, 10, 26}, 9, 0)},
      {"weekly wrap across New York's autumn change", R"({"frequency":"weekly","interval":1,"weekdays":[1]})",
       atTime({2025, 10, 31}, 9, 0), atTime({2025, 11, 3}, 9, 0)},
      {"monthly across both spring changes", R"({"frequency":"monthly","interval":1})", atTime({2025, 3, 1}, 0, 30),
       atTime({2025, 4, 1}, 0, 30)},
  };
  // Across each zone's clock changes the wall-clock time is kept, including seconds and
  // milliseconds.
  for (const auto& c : cases) {
    // The due is built from local fields, with Earliest chosen for an ambiguous local time.
    const time::Instant due = zone.toInstant(c.due, time::Choose::Earliest);
    EXPECT_EQ(local(nextOccurrence(due, rule(c.rule), zone)), c.next) << c.what;
  }
}

TEST_P(NextOccurrence, ATimeTheNextDaySkipsBecomesTheMomentTheClocksJump) {
  // New York skips 02:00-03:00 on 9 March, London 01:00-02:00 on 30 March.
  const bool newYork = std::string(GetParam()) == "America/New_York";
  const time::LocalDate before = newYork ? time::LocalDate{2025, 3, 8} : time::LocalDate{2025, 3, 29};
  const int hour = newYork ? 2 : 1;
  // The due is at the skipped hour's :30 on the day before the spring change. The next day has no
  // such time, so the result is the end of the jump, hour + 1 at :00.
  const time::Instant due = zone.toInstant(atTime(before, hour, 30), time::Choose::Earliest);
  const time::Instant next = nextOccurrence(due, rule(R"({"frequency":"daily","interval":1})"), zone);
  EXPECT_EQ(local(next), atTime(time::plusDays(before, 1), hour + 1, 0));
  // And the series goes on from there at that time.
  EXPECT_EQ(local(nextOccurrence(next, rule(R"({"frequency":"daily","interval":1})"), zone)),
            atTime(time::plusDays(before, 2), hour + 1, 0));
}

TEST_P(NextOccurrence, DailyAcrossTheSpringChangeIsAShortDayApart) {
  const time::Instant due = at(2025, 3, std::string(GetParam()) == "America/New_York" ? 8 : 29, 9, 0);
  const time::Instant next = nextOccurrence(due, rule(R"({"frequency":"daily","interval":1})"), zone);
  // Keeping 09:00 across the skipped hour makes the step 23 hours of real time.
  EXPECT_EQ(next.ms - due.ms, 23 * 3'600'000);
}

}  // namespace
}  // namespace morrowly::tasks
