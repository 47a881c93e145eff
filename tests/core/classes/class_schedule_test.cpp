/*
 * Checks that classTasks selects and orders class tasks, and that weekSchedule spreads them over
 * five weekday columns in the test zone. The columns helper reduces the schedule to task ids per
 * day, Monday first, so each case compares plain id lists.
 */
#include "core/classes/class_schedule.h"

#include <gtest/gtest.h>

#include <functional>

#include "class_fixture.h"

namespace morrowly::classes {
namespace {

using tasks::Task;
using Columns = std::array<std::vector<std::string>, 5>;

class ClassSchedule : public testing::ClassFixture {
 protected:
  // Index 0 of the result is Monday and index 4 is Friday.
  Columns columns(const std::vector<Task>& list) const {
    Columns ids;
    const WeekSchedule week = weekSchedule(classTasks(list), zone);
    for (std::size_t day = 0; day < week.size(); ++day) {
      for (const Task* task : week[day]) ids[day].push_back(task->id);
    }
    return ids;
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, ClassSchedule, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(ClassSchedule, EachOpenClassTaskLandsOnItsSchoolDays) {
  const struct {
    const char* name;
    std::function<std::vector<Task>()> list;
    Columns expected;
  } cases[] = {
      {"a weekly rule's weekdays",
       [&] {
         // Weekdays run from 1 for Monday to 7 for Sunday, so {1, 3} puts the task in the Monday
         // and Wednesday columns.
         Task t = lesson("maths", at(2025, 3, 3, 9, 5));
         t.recurrence = weeklyOn({1, 3});
         return std::vector{t};
       },
       {{{"maths"}, {}, {"maths"}, {}, {}}}},
      {"the due date's weekday without a rule or with a rule naming none",
       [&] {
         // A daily rule names no weekdays, so this task falls back to its due date's weekday,
         // Tuesday, just like the rule-less Thursday task.
         Task daily = lesson("daily", at(2025, 3, 4, 9, 0));
         daily.recurrence = *tasks::normalizeRecurrence({{"frequency", "daily"}});
         return std::vector{lesson("thursday", at(2025, 3, 6, 9, 0)), daily};
       },
       {{{}, {"daily"}, {}, {"thursday"}, {}}}},
      {"weekends, done tasks, tasks without a due and other kinds stay out",
       [&] {
         // A rule of {6, 7} names only weekend days, which have no column. Done tasks, undated
         // tasks and tasks of kind Task never appear.
         Task weekend = lesson("weekend", at(2025, 3, 3, 9, 0));
         weekend.recurrence = weeklyOn({6, 7});
         Task done = lesson("done", at(2025, 3, 3, 9, 0));
         done.done = true;
         Task chore = lesson("chore", at(2025, 3, 3, 9, 0));
         chore.kind = tasks::Kind::Task;
         return std::vector{lesson("saturday", at(2025, 3, 8, 9, 0)), weekend, done, lesson("undated", std::nullopt),
                            chore};
       },
       {}},
      {"a day is ordered by due date whatever the list's order",
       [&] {
         // Columns keep only the weekday. Monday 10 March at 7:00 joins the Monday column after
         // 14:00 this week, because ordering uses the full due instant rather than the time of
         // day.
         return std::vector{lesson("late", at(2025, 3, 3, 14, 0)), lesson("early", at(2025, 3, 3, 8, 0)),
                            lesson("next week", at(2025, 3, 10, 7, 0))};
       },
       {{{"early", "late", "next week"}, {}, {}, {}, {}}}},
      {"one task per series and day, the repeating one preferred in either order",
       [&] {
         // The copies point at the source through recurringSourceId, so all three form one series.
         // Only the repeating source shows, on Monday and Tuesday, although one copy comes before
         // it in the list and one after.
         Task source = lesson("source", at(2025, 3, 3, 9, 0));
         source.recurrence = weeklyOn({1, 2});
         Task copy = lesson("copy", at(2025, 3, 3, 9, 0));
         copy.recurringSourceId = "source";
         Task copyFirst = copy;
         copyFirst.dueDate = at(2025, 2, 24, 9, 0);
         return std::vector{copyFirst, source, copy};
       },
       {{{"source"}, {"source"}, {}, {}, {}}}},
      {"between two that do not repeat, the one updated later",
       [&] {
         // None of the three repeats, so the last updatedAt wins: newer (10:00 on 2 March) beats
         // older (9:00) and stale (1 March). Its due of 12 March is a Wednesday.
         Task older = lesson("older", at(2025, 3, 5, 9, 0));
         older.updatedAt = at(2025, 3, 2, 9, 0);
         Task newer = lesson("newer", at(2025, 3, 12, 9, 0));
         newer.recurringSourceId = "older";
         newer.updatedAt = at(2025, 3, 2, 10, 0);
         Task stale = lesson("stale", at(2025, 3, 19, 9, 0));
         stale.recurringSourceId = "older";
         stale.updatedAt = at(2025, 3, 1, 9, 0);
         return std::vector{older, newer, stale};
       },
       {{{}, {}, {"newer"}, {}, {}}}},
  };
  for (const auto& c : cases) EXPECT_EQ(columns(c.list()), c.expected) << c.name;
}

TEST_P(ClassSchedule, ClassTasksAreOrderedByDueWithUndatedOnesLastInListOrder) {
  // Dated tasks sort by due. Undated ones follow in their list order, so "undated b" stays ahead
  // of "undated a".
  const std::vector<Task> list{lesson("undated b", std::nullopt), lesson("later", at(2025, 3, 5, 9, 0)),
                               lesson("undated a", std::nullopt), lesson("sooner", at(2025, 3, 4, 9, 0))};
  std::vector<std::string> ids;
  for (const Task* task : classTasks(list)) ids.push_back(task->id);
  EXPECT_EQ(ids, (std::vector<std::string>{"sooner", "later", "undated b", "undated a"}));
}

}  // namespace
}  // namespace morrowly::classes
