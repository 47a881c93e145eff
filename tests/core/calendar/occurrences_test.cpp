/*
 * Tests how tasks become occurrence rows for a span of local days, both ends included.
 * occurrencesForTask expands one task, repeating or not; occurrencesByDay groups a list's rows by
 * day in time order. A single task's row key is its id, and a repeating task's row key is
 * "id@YYYY-MM-DD", with each row keeping the series' wall-clock time. Every test runs once per
 * zone in kTestZones.
 */
#include "core/calendar/occurrences.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"

namespace morrowly::calendar {
namespace {

using testing::CalendarTest;
using time::LocalDate;

// Reduces rows to their keys so cases compare as plain string lists.
std::vector<std::string> keys(const std::vector<OccurrenceRow>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.rowKey);
  return out;
}

class Occurrences : public CalendarTest {};
INSTANTIATE_TEST_SUITE_P(Zones, Occurrences, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(Occurrences, ATaskThatDoesNotRepeatShowsOnItsOwnDayWithinTheSpan) {
  const auto late = task("late", at(2025, 3, 4, 23, 59));
  const auto early = task("early", at(2025, 3, 4, 0, 0));
  const auto none = task("none", std::nullopt);
  // 23:59 and 00:00 on the same day both land on that day, so both edges of a one-day span count.
  EXPECT_EQ(keys(occurrencesForTask(late, {2025, 3, 4}, {2025, 3, 4}, zone)), std::vector<std::string>{"late"});
  EXPECT_EQ(keys(occurrencesForTask(early, {2025, 3, 4}, {2025, 3, 10}, zone)), std::vector<std::string>{"early"});
  EXPECT_TRUE(occurrencesForTask(late, {2025, 3, 5}, {2025, 3, 10}, zone).empty());
  EXPECT_TRUE(occurrencesForTask(early, {2025, 3, 1}, {2025, 3, 3}, zone).empty());
  EXPECT_TRUE(occurrencesForTask(none, {2025, 1, 1}, {2025, 12, 31}, zone).empty());
}

TEST_P(Occurrences, ARepeatingTaskShowsFromItsDueDateUntilTheDayOfItsUntilDate) {
  auto daily = task("d", at(2025, 3, 1, 8, 0));
  daily.recurrence = rule(R"({"frequency":"daily","interval":1})");
  // untilDate is compared by day only, so an until at 06:00 still allows that day's 08:00
  // occurrence.
  daily.recurrence->untilDate = at(2025, 3, 3, 6, 0);  // earlier in the day than 08:00: the day still counts

  const auto rows = occurrencesForTask(daily, {2025, 2, 24}, {2025, 3, 9}, zone);
  EXPECT_EQ(keys(rows), (std::vector<std::string>{"d@2025-03-01", "d@2025-03-02", "d@2025-03-03"}));
  for (const auto& row : rows) {
    EXPECT_EQ(local(row.displayDueDate).hour, 8);
    EXPECT_EQ(row.day, time::localDateOf(row.displayDueDate, zone));
    // row.task is the given task's own address, so rows hold a pointer, not a copy, and are only
    // valid while that task lives.
    EXPECT_EQ(row.task, &daily);
  }
  EXPECT_TRUE(occurrencesForTask(daily, {2025, 3, 10}, {2025, 3, 16}, zone).empty());
}

TEST_P(Occurrences, EarlierOccurrencesThanTheSeriesDueDateAreNotShown) {
  auto tuesdays = task("t", at(2025, 3, 11, 9, 0));  // next Tuesday
  tuesdays.recurrence = rule(R"({"frequency":"weekly","interval":1})");
  // A weekly series first due Mar 11 shows nothing on the Tuesday Mar 4, even though it is inside
  // the span.
  EXPECT_EQ(keys(occurrencesForTask(tuesdays, {2025, 3, 1}, {2025, 3, 31}, zone)),
            (std::vector<std::string>{"t@2025-03-11", "t@2025-03-18", "t@2025-03-25"}));

  auto classes = task("c", at(2025, 3, 4, 10, 0));  // Tuesday, repeating on Tuesdays and Thursdays
  classes.recurrence = rule(R"({"frequency":"weekly","interval":1,"weekdays":[2,4]})");
  // The span starts on Thursday Mar 6, so Tuesday Mar 4 is left out and the rows run Thursday,
  // then Tuesday.
  EXPECT_EQ(keys(occurrencesForTask(classes, {2025, 3, 6}, {2025, 3, 12}, zone)),
            (std::vector<std::string>{"c@2025-03-06", "c@2025-03-11"}));
}

TEST_P(Occurrences, ADailySeriesKeepsItsTimeOfDayAcrossTheChangeToSummerTime) {
  const LocalDate change = springForwardDay();
  auto daily = task("d", zone.toInstant(time::atTime(time::plusDays(change, -2), 9, 0), time::Choose::Earliest));
  daily.recurrence = rule(R"({"frequency":"daily","interval":1})");
  // The span runs from the day before the change to the day after; all three rows stay at 09:00
  // local even though the change day is an hour short.
  const auto rows = occurrencesForTask(daily, time::plusDays(change, -1), time::plusDays(change, 1), zone);
  ASSERT_EQ(rows.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].day, time::plusDays(change, i - 1));
    EXPECT_EQ(local(rows[i].displayDueDate).hour, 9);
  }
}

TEST_P(Occurrences, TheStepLimitNeverLetsRowsFallOutsideTheSpan) {
  // Over 10000 days before the span the first loop gives up; the second one walks on but
  // shows only what falls within the span.
  auto old = task("o", at(1990, 1, 1, 9, 0));
  old.recurrence = rule(R"({"frequency":"daily","interval":1})");
  // 1990-01-01 is about 12,800 days before the span: more than one loop's 10000-step limit but
  // within the second loop's reach.
  const auto week = occurrencesForTask(old, {2025, 3, 3}, {2025, 3, 9}, zone);
  // All seven days of the week appear, starting on the span's first day.
  ASSERT_EQ(week.size(), 7u);
  EXPECT_EQ(week.front().rowKey, "o@2025-03-03");

  // Beyond both loops' reach nothing is shown at all.
  auto ancient = task("a", at(1960, 1, 1, 9, 0));
  // 1960 is about 23,800 days back, past both loops, so the week stays empty.
  ancient.recurrence = old.recurrence;
  EXPECT_TRUE(occurrencesForTask(ancient, {2025, 3, 3}, {2025, 3, 9}, zone).empty());

  // A span longer than the limit shows the first 10000 occurrences and stops.
  auto daily = task("d", at(2000, 1, 1, 9, 0));
  daily.recurrence = rule(R"({"frequency":"daily","interval":1})");
  // 2000 to 2040 is about 14,610 days, over the limit, so the row count stops at exactly
  // kMaxOccurrenceSteps.
  const auto rows = occurrencesForTask(daily, {2000, 1, 1}, {2040, 1, 1}, zone);
  EXPECT_EQ(rows.size(), static_cast<std::size_t>(kMaxOccurrenceSteps));
}

TEST_P(Occurrences, RowsByDayAreInTimeOrderAndTiesKeepTheListOrder) {
  auto daily = task("daily", at(2025, 3, 3, 9, 0));
  daily.recurrence = rule(R"({"frequency":"daily","interval":1})");
  // The list order puts b-nine before daily and a-nine, while "outside" falls after the span and
  // "undated" has no day, so neither gives a row.
  const std::vector<tasks::Task> list{
      task("b-nine", at(2025, 3, 4, 9, 0)), task("eight", at(2025, 3, 4, 8, 0)),   daily,
      task("a-nine", at(2025, 3, 4, 9, 0)), task("outside", at(2025, 3, 6, 9, 0)), task("undated", std::nullopt),
  };
  const RowsByDay byDay = occurrencesByDay(list, {2025, 3, 3}, {2025, 3, 5}, zone);
  ASSERT_EQ(byDay.size(), 3u);
  EXPECT_EQ(keys(byDay.at({2025, 3, 3})), std::vector<std::string>{"daily@2025-03-03"});
  // Eight comes first by time, and the three 09:00 rows keep their list order rather than key
  // order.
  EXPECT_EQ(keys(byDay.at({2025, 3, 4})), (std::vector<std::string>{"eight", "b-nine", "daily@2025-03-04", "a-nine"}));
  EXPECT_EQ(keys(byDay.at({2025, 3, 5})), std::vector<std::string>{"daily@2025-03-05"});
}

}  // namespace
}  // namespace morrowly::calendar
