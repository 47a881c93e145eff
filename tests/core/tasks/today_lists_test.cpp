/*
 * Tests how open and done tasks are picked and ordered for the today list and for a block's panel.
 * Each test runs once for every zone in testing::kTestZones. The tasks are built by a fixture
 * helper, and the expected lists are compared against their ids. The tests also check
 * compareByDue, which orders tasks by due time, and the day checks that work from the local date.
 */
#include "core/tasks/today_lists.h"

#include "core/tasks/day_tests.h"

#include <gtest/gtest.h>

#include "support/zones.h"

namespace morrowly::tasks {
namespace {

// Reduces tasks to their ids, so one comparison checks both which tasks were kept and their order.
std::vector<std::string> ids(const std::vector<Task>& tasks) {
  std::vector<std::string> out;
  for (const auto& task : tasks) out.push_back(task.id);
  return out;
}

// Instantiated once for each zone in testing::kTestZones, so each expectation below has to hold in
// every one of those zones.
class TodayLists : public testing::InEachZone {
 protected:
  // Monday 10 March 2025, 08:00: late enough that 00:30 today is already past.
  time::Instant now = at(2025, 3, 10, 8, 0);

  // Sets only the fields these tests use; an omitted done leaves the task open and an omitted kind
  // makes it an ordinary Task, so each case names only what it varies.
  Task task(std::string id, std::optional<time::Instant> due, bool done = false, Kind kind = Kind::Task,
            std::optional<std::string> block = std::nullopt) const {
    Task t;
    t.id = std::move(id);
    t.dueDate = due;
    t.done = done;
    t.kind = kind;
    t.block = std::move(block);
    return t;
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, TodayLists, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(TodayLists, TodayHoldsOverdueOpenWorkAndWhatWasDoneToday) {
  const std::vector<Task> tasks{
      task("no date", std::nullopt),
      task("done 8 Mar", at(2025, 3, 8, 9, 0), true),
      task("open 8 Mar", at(2025, 3, 8, 9, 0)),
      task("done today", at(2025, 3, 10, 23, 59), true),
      task("imported today", at(2025, 3, 10, 11, 0), false, Kind::Ics),
      task("open today early", at(2025, 3, 10, 0, 0)),
      task("open tomorrow", at(2025, 3, 11, 0, 0)),
      task("done tomorrow", at(2025, 3, 11, 9, 0), true),
      task("open last night", at(2025, 3, 9, 23, 59)),
  };
  // Kept: open tasks due today or earlier, tasks done today and undated tasks. Dropped: tasks done
  // before today, anything due tomorrow and an Ics import even when it is due today. The order is
  // due time ascending with undated tasks last, so "done today" at 23:59 follows "open today
  // early" at 00:00.
  EXPECT_EQ(ids(todayTasks(tasks, now, zone)),
            (std::vector<std::string>{"open 8 Mar", "open last night", "open today early", "done today", "no date"}));
}

TEST_P(TodayLists, BlockPanelKeepsOpenTasksOfAnyDateInTheBlock) {
  const std::vector<Task> tasks{
      task("morning, no date", std::nullopt, false, Kind::Task, " MORNING "),
      task("morning tomorrow", at(2025, 3, 11, 9, 0), false, Kind::Task, "Morning"),
      task("morning done yesterday", at(2025, 3, 9, 9, 0), true, Kind::Task, "Morning"),
      task("morning done tomorrow", at(2025, 3, 11, 9, 0), true, Kind::Task, "Morning"),
      task("morning done today", at(2025, 3, 10, 7, 0), true, Kind::Task, "morning"),
      task("morning imported", at(2025, 3, 10, 7, 0), false, Kind::Ics, "Morning"),
      task("morning overdue", at(2025, 3, 1, 7, 0), false, Kind::Task, "Morning"),
      task("evening", at(2025, 3, 10, 19, 0), false, Kind::Task, "Evening"),
      task("no block", at(2025, 3, 10, 6, 0)),
  };
  // The block name matches after trimming and ignoring case. Open tasks stay whatever their date,
  // done ones only when due today, and imports never.
  EXPECT_EQ(
      ids(blockPanelTasks(tasks, "Morning", now, zone)),
      (std::vector<std::string>{"morning overdue", "morning done today", "morning tomorrow", "morning, no date"}));
  // With no block, tasks in every block and tasks with no block come in, in the same due-time
  // order.
  EXPECT_EQ(ids(blockPanelTasks(tasks, std::nullopt, now, zone)),
            (std::vector<std::string>{"morning overdue", "no block", "morning done today", "evening",
                                      "morning tomorrow", "morning, no date"}));
  EXPECT_TRUE(blockPanelTasks(tasks, "Night", now, zone).empty());
}

TEST_P(TodayLists, EqualDueTimesPutTheLaterUpdateFirst) {
  Task older = task("older", at(2025, 3, 10, 9, 0));
  Task newer = task("newer", at(2025, 3, 10, 9, 0));
  Task undatedOld = task("undated old", std::nullopt);
  Task undatedNew = task("undated new", std::nullopt);
  older.updatedAt = undatedOld.updatedAt = time::Instant{1000};
  newer.updatedAt = undatedNew.updatedAt = time::Instant{2000};
  EXPECT_EQ(ids(todayTasks({undatedOld, older, undatedNew, newer}, now, zone)),
            (std::vector<std::string>{"newer", "older", "undated new", "undated old"}));
  // A negative result puts the first task earlier; a dated task sorts before an undated one
  // whatever their update times.
  EXPECT_LT(compareByDue(newer, older), 0);
  EXPECT_GT(compareByDue(undatedNew, older), 0);
  EXPECT_EQ(compareByDue(older, older), 0);
}

TEST_P(TodayLists, DayTestsUseTheLocalDate) {
  EXPECT_TRUE(isToday(at(2025, 3, 10, 0, 0), now, zone));
  EXPECT_TRUE(isToday(at(2025, 3, 10, 23, 59), now, zone));
  EXPECT_FALSE(isToday(at(2025, 3, 11, 0, 0), now, zone));
  // Today starts at local midnight, so one millisecond before it already counts as before today.
  EXPECT_TRUE(isBeforeToday(at(2025, 3, 10, 0, 0).plusMs(-1), now, zone));
  EXPECT_FALSE(isBeforeToday(at(2025, 3, 10, 0, 0), now, zone));
  EXPECT_FALSE(isToday(std::nullopt, now, zone));
  EXPECT_FALSE(isBeforeToday(std::nullopt, now, zone));
  EXPECT_TRUE(isDoneInPast(task("x", at(2025, 3, 9, 9, 0), true), now, zone));
  EXPECT_FALSE(isDoneInPast(task("x", at(2025, 3, 9, 9, 0), false), now, zone));
  EXPECT_FALSE(isDoneInPast(task("x", std::nullopt, true), now, zone));
}

}  // namespace
}  // namespace morrowly::tasks
