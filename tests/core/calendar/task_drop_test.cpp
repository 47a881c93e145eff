/*
 * Tests dropSchedule, which works out a task's new due and end instants when it is dropped on a
 * calendar target. The target is either an all-day day given as "YYYY-MM-DD" text or a timed slot
 * on such a day at a minute of the day. Ics tasks get no schedule, and a day text that cannot be
 * read falls back to now with no end.
 */
#include "core/calendar/task_drop.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "core/calendar/calendar_day.h"

namespace morrowly::calendar {
namespace {

using testing::CalendarTest;
using Kind = DropTarget::Kind;

class TaskDrop : public CalendarTest {
 protected:
  // A fixed now, seen only in the fallback case.
  const time::Instant now = at(2025, 3, 5, 8, 0);
};
INSTANTIATE_TEST_SUITE_P(Zones, TaskDrop, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(TaskDrop, ADayTargetMakesItDueAtTheEndOfTheDayWithNoEnd) {
  const auto t = task("t", at(2025, 3, 1, 9, 0), at(2025, 3, 1, 10, 0));
  const auto schedule = dropSchedule(t, {Kind::AllDay, "2025-03-07"}, now, zone);
  ASSERT_TRUE(schedule);
  // The drop gives the date-only due 23:59:59.999 local, and any end is dropped.
  EXPECT_EQ(local(schedule->dueDate), time::atTime({2025, 3, 7}, 23, 59, 59, 999));
  EXPECT_EQ(schedule->endDate, std::nullopt);
}

TEST_P(TaskDrop, ASlotTargetKeepsTheTasksLengthOrGivesItAnHour) {
  const auto halfHour = task("h", at(2025, 3, 1, 9, 0), at(2025, 3, 1, 9, 30));
  const auto undated = task("u", std::nullopt);
  const auto backwards = task("b", at(2025, 3, 1, 9, 0), at(2025, 3, 1, 8, 0));
  const DropTarget twoPm{Kind::Timed, "2025-03-07", 840};
  // 840 is 14:00. The half-hour task keeps its 30 minutes, while a task with no due, or with an
  // end before its due, gets 60 minutes.
  EXPECT_EQ(dropSchedule(halfHour, twoPm, now, zone), (Schedule{"h", at(2025, 3, 7, 14, 0), at(2025, 3, 7, 14, 30)}));
  EXPECT_EQ(dropSchedule(undated, twoPm, now, zone), (Schedule{"u", at(2025, 3, 7, 14, 0), at(2025, 3, 7, 15, 0)}));
  EXPECT_EQ(dropSchedule(backwards, twoPm, now, zone), (Schedule{"b", at(2025, 3, 7, 14, 0), at(2025, 3, 7, 15, 0)}));
}

TEST_P(TaskDrop, ASlotOnTheDayTheClocksGoForwardIsItsWallClockTime) {
  const auto t = task("t", std::nullopt);
  // The minute is read as wall-clock time on that day; counting 840 real minutes from midnight
  // would land on 15:00 after the skipped hour.
  const auto schedule = dropSchedule(t, {Kind::Timed, isoDayText(springForwardDay()), 14 * 60}, now, zone);
  ASSERT_TRUE(schedule);
  EXPECT_EQ(local(schedule->dueDate), time::atTime(springForwardDay(), 14, 0));
}

TEST_P(TaskDrop, ReadOnlyTasksStayAndUnreadableDaysFallBackToNow) {
  auto imported = task("i", at(2025, 3, 1, 9, 0));
  imported.kind = tasks::Kind::Ics;
  EXPECT_EQ(dropSchedule(imported, {Kind::AllDay, "2025-03-07"}, now, zone), std::nullopt);
  const auto t = task("t", at(2025, 3, 1, 9, 0), at(2025, 3, 1, 10, 0));
  // 2025-02-30 is no real day, so due becomes now and the task's end is dropped.
  EXPECT_EQ(dropSchedule(t, {Kind::Timed, "2025-02-30", 600}, now, zone), (Schedule{"t", now, std::nullopt}));
}

}  // namespace
}  // namespace morrowly::calendar
