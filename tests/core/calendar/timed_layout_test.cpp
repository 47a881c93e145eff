/*
 * Tests how timed occurrences are placed in a day column. isAllDayTime picks out the rows that
 * belong in the all-day strip, and timedRange turns a row into whole quarter-hour minutes of its
 * own day. layoutTimedRows gives each remaining row one of at most two columns and counts the rows
 * that do not fit. On random days layoutTimedRows is checked against layoutByTheRule, a direct
 * version of the placement rule.
 */
#include "core/calendar/timed_layout.h"

#include <cstdio>
#include <random>

#include <gtest/gtest.h>

#include "calendar_fixture.h"

namespace morrowly::calendar {
namespace {

using testing::CalendarTest;
using time::LocalDate;

class TimedLayoutTest : public CalendarTest {
 protected:
  // Tasks from "key HH:MM-HH:MM" lines on one day; an end before the start is on the next day.
  std::vector<tasks::Task> tasksFrom(const std::vector<std::string>& lines, LocalDate day = {2025, 3, 4}) const {
    std::vector<tasks::Task> out;
    for (const auto& line : lines) {
      char key[32];
      int h1, m1, h2, m2;
      // %31s leaves room for the terminator in key[32]; a line that does not fill all five fields
      // marks the test as failed.
      if (std::sscanf(line.c_str(), "%31s %d:%d-%d:%d", key, &h1, &m1, &h2, &m2) != 5) ADD_FAILURE() << line;
      const auto due = zone.toInstant(time::atTime(day, h1, m1), time::Choose::Earliest);
      // An end earlier in the day than the start, such as 22:00-01:00, is placed on the following
      // day.
      const LocalDate endDay = h2 * 60 + m2 < h1 * 60 + m1 ? time::plusDays(day, 1) : day;
      out.push_back(task(key, due, zone.toInstant(time::atTime(endDay, h2, m2), time::Choose::Earliest)));
    }
    return out;
  }

  std::vector<OccurrenceRow> rowsOf(const std::vector<tasks::Task>& list) const {
    std::vector<OccurrenceRow> rows;
    for (const auto& t : list) rows.push_back(rowOf(t));
    return rows;
  }

  // "key column/columnCount" per placed row, then "hidden N".
  std::vector<std::string> layoutOf(const std::vector<std::string>& lines) const {
    // The output lists placed rows in layout order, then the hidden count, so one string list
    // states the whole result.
    const auto list = tasksFrom(lines);
    const DayLayout layout = layoutTimedRows(rowsOf(list), zone);
    std::vector<std::string> out;
    for (const auto& l : layout.layouts)
      out.push_back(l.row.rowKey + " " + std::to_string(l.column) + "/" + std::to_string(l.columnCount));
    out.push_back("hidden " + std::to_string(layout.hiddenCount));
    return out;
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, TimedLayoutTest, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(TimedLayoutTest, OnlyMidnightAndOneMinuteToMidnightAreAllDay) {
  EXPECT_TRUE(isAllDayTime(at(2025, 3, 4, 23, 59), zone));
  EXPECT_TRUE(isAllDayTime(at(2025, 3, 4, 0, 0), zone));
  // 23:59:59.999 still counts, because only hours and minutes are compared.
  EXPECT_TRUE(isAllDayTime(at(2025, 3, 4, 23, 59).plusMs(59'999), zone));  // seconds are not looked at
  EXPECT_FALSE(isAllDayTime(at(2025, 3, 4, 23, 58), zone));
  EXPECT_FALSE(isAllDayTime(at(2025, 3, 4, 0, 1), zone));
}

TEST_P(TimedLayoutTest, RangesCoverWholeQuarterHoursOfTheirOwnDay) {
  struct Case {
    const char* line;
    bool hasEnd;
    int start, end, span;
  };
  // The start rounds down and the end rounds up to a quarter hour: 09:10 with the default 15
  // minutes runs to 09:25, giving 540 to 570. span is the rounded length before the cut at
  // midnight: 23:58 gives 1425 to 1440 but a span of 30, and 10:00 to 09:00 next day gives 1380.
  const Case cases[] = {
      {"on-the-hour 09:00-09:00", false, 540, 555, 15},  // no end: 15 minutes
      {"between 09:10-09:10", false, 540, 570, 30},      // 09:10 to 09:25, rounded out
      {"late 23:58-23:58", false, 1425, 1440, 30},       // 23:45 to 00:15, cut at midnight
      {"same-as-due 09:00-09:00", true, 540, 555, 15},   // an end that is not later counts as none
      {"rounded-up 10:00-11:05", true, 600, 675, 75},
      {"next-morning 10:00-09:00", true, 600, 1440, 1380},  // an end on a later day: cut at midnight
      {"past-midnight 22:00-01:00", true, 1320, 1440, 180},
      {"to-midnight 23:00-00:00", true, 1380, 1440, 60},
  };
  for (const auto& c : cases) {
    auto t = tasksFrom({c.line})[0];
    if (!c.hasEnd) t.endDate.reset();
    EXPECT_EQ(timedRange(rowOf(t), zone), (TimedRange{c.start, c.end, c.span})) << c.line;
  }
}

TEST_P(TimedLayoutTest, RangesFollowTheWallClockOnTheDayTheClocksGoForward) {
  const int h = skippedHour();
  // The parsed times are only a starting point and are replaced below.
  const auto list = tasksFrom({"across 00:00-00:00"}, springForwardDay());
  auto t = list[0];
  // Half an hour before the gap, one hour long: the clock reads an hour later than usual at the end.
  t.dueDate = zone.toInstant(time::atTime(springForwardDay(), h - 1, 30), time::Choose::Earliest);
  t.endDate = t.dueDate->plusMs(3'600'000);
  const int start = (h - 1) * 60 + 30;
  // The end is one real hour after h−1:30, but the clock skips hour h, so it reads h+1:30, 120
  // wall minutes on; the range counts wall minutes.
  EXPECT_EQ(timedRange(rowOf(t), zone), (TimedRange{start, start + 120, 120}));
}

TEST_P(TimedLayoutTest, OverlappingRowsShareTwoColumnsAndTheRestAreHidden) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::vector<std::string> expected;
  };
  // Rows are taken by start, then key, and each gets the lowest column not used by a placed row it
  // overlaps. A row is hidden when both columns are used, and the width is halved when it overlaps
  // any other row, hidden ones included. In the fifth case d overlaps only the hidden c and is
  // still 0/2.
  const Case cases[] = {
      {"a chain: the third overlaps only the second",
       {"a 09:00-10:00", "b 09:30-10:30", "c 10:00-11:00"},
       {"a 0/2", "b 1/2", "c 0/2", "hidden 0"}},
      {"three at once: the two first keys are placed",
       {"c 09:00-10:00", "a 09:00-10:00", "b 09:00-10:00"},
       {"a 0/2", "b 1/2", "hidden 1"}},
      {"a lone row between halved ones keeps full width",
       {"a 08:00-09:00", "b 08:30-09:00", "c 09:00-10:00", "d 10:00-11:00", "e 10:30-11:00"},
       {"a 0/2", "b 1/2", "c 0/1", "d 0/2", "e 1/2", "hidden 0"}},
      {"touching ranges do not overlap", {"a 09:00-10:00", "b 10:00-11:00"}, {"a 0/1", "b 0/1", "hidden 0"}},
      {"a hidden row still halves the row it overlaps",
       {"a 09:00-10:00", "b 09:00-10:00", "c 09:45-10:15", "d 10:00-10:30"},
       {"a 0/2", "b 1/2", "d 0/2", "hidden 1"}},
      {"a freed column is taken again",
       {"a 09:00-12:00", "b 09:00-10:00", "c 10:00-11:00", "d 10:30-11:30"},
       {"a 0/2", "b 1/2", "c 1/2", "hidden 1"}},
      {"all-day rows are not laid out", {"a 00:00-01:00", "b 23:59-23:59", "c 09:00-10:00"}, {"c 0/1", "hidden 0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(layoutOf(c.rows), c.expected) << c.name;
}

// The rule as written, one row against all others, to hold the faster walk to it.
DayLayout layoutByTheRule(std::vector<TimedLayout> timed) {
  // Sorts by start minute, then key; stable_sort keeps input order for full ties, such as repeated
  // keys.
  std::stable_sort(timed.begin(), timed.end(), [](const TimedLayout& a, const TimedLayout& b) {
    return a.range.startMinute != b.range.startMinute ? a.range.startMinute < b.range.startMinute
                                                      : a.row.rowKey < b.row.rowKey;
  });
  // Ranges are half-open, so a range ending at 10:00 does not overlap one starting at 10:00.
  const auto overlap = [](const TimedRange& a, const TimedRange& b) {
    return a.startMinute < b.endMinuteExclusive && a.endMinuteExclusive > b.startMinute;
  };
  DayLayout out;
  for (auto& item : timed) {
    bool taken[2] = {false, false};
    // Only placed rows mark a column as taken, so a hidden row never blocks a later one.
    for (const auto& placed : out.layouts)
      if (overlap(placed.range, item.range)) taken[placed.column] = true;
    if (taken[0] && taken[1]) {
      ++out.hiddenCount;
      continue;
    }
    item.column = taken[0] ? 1 : 0;
    int overlapping = 0;
    // Counts every row, the row itself and hidden ones included, so a row that overlaps no other
    // gets 1; min(2, …) caps the width at two columns.
    for (const auto& other : timed) overlapping += overlap(other.range, item.range) ? 1 : 0;
    item.columnCount = std::min(2, overlapping);
    out.layouts.push_back(item);
  }
  return out;
}

TEST_P(TimedLayoutTest, RandomDaysAreLaidOutAsTheRuleSays) {
  // A fixed seed makes every run draw the same days, so a failure can be repeated.
  std::mt19937 random(20250304);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines;
    const int count = 1 + static_cast<int>(random() % 12);
    for (int i = 0; i < count; ++i) {
      // Starts are 60 + 15·k + 0, 5 or 10 with k < 80, so they run from 01:00 to 20:55 and never
      // fall on an all-day minute; for example, k = 3 with offset 10 gives 115 (01:55).
      const int start = static_cast<int>(random() % 80) * 15 + static_cast<int>(random() % 3) * 5 + 60;
      // Each row lasts 5 to 184 minutes and never ends past 23:59, so it stays on its own day.
      const int end = std::min(1439, start + 5 + static_cast<int>(random() % 180));
      char line[64];
      // Keys are drawn from k00 to k99 and may repeat, which exercises ties in the sort.
      std::snprintf(line, sizeof line, "k%02d %02d:%02d-%02d:%02d", static_cast<int>(random() % 100), start / 60,
                    start % 60, end / 60, end % 60);
      lines.push_back(line);
    }
    const auto list = tasksFrom(lines);
    const auto rows = rowsOf(list);
    std::vector<TimedLayout> timed;
    // Both layouts start from the same timedRange values, so only placement is compared here.
    for (const auto& row : rows) timed.push_back({row, timedRange(row, zone)});
    const DayLayout expected = layoutByTheRule(timed);
    const DayLayout actual = layoutTimedRows(rows, zone);
    // The generated lines are printed on failure so the failing day can be rebuilt.
    ASSERT_EQ(actual.layouts, expected.layouts) << ::testing::PrintToString(lines);
    ASSERT_EQ(actual.hiddenCount, expected.hiddenCount);
  }
}

}  // namespace
}  // namespace morrowly::calendar
