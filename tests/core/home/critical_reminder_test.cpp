/*
 * Checks how the home screen picks a critical reminder from a task list: which tasks count as
 * candidates, which one leads, which status it shows, and how many others it mentions. Each test
 * runs once per test zone. Due times come from the zone fixture's at(), and remind passes the
 * fixed now and that zone with the list.
 */
#include <gtest/gtest.h>

#include "core/home/critical_reminder.h"
#include "support/zones.h"

namespace morrowly::home {
namespace {

class CriticalReminderTest : public testing::InEachZone {
 protected:
  // Monday 10 March 2025, 08:00 (New York has just gone to summer time; London has not).
  time::Instant now = at(2025, 3, 10, 8, 0);

  // The title copies the id, so the leading task can be checked by id alone.
  tasks::Task critical(std::string id, std::optional<time::Instant> due, bool done = false) const {
    tasks::Task t;
    t.id = std::move(id);
    t.title = t.id;
    t.critical = true;
    t.dueDate = due;
    t.done = done;
    return t;
  }
  std::optional<CriticalReminder> remind(const std::vector<tasks::Task>& list) const {
    return criticalReminder(list, now, zone);
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, CriticalReminderTest, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(CriticalReminderTest, OnlyOpenCriticalTasksDueByTodayAreCandidates) {
  // A task that is not critical, one that is done, and one due tomorrow are all excluded, so this
  // list gives no reminder.
  tasks::Task plain = critical("not critical", at(2025, 3, 10, 9, 0));
  plain.critical = false;
  EXPECT_EQ(remind({plain, critical("done", at(2025, 3, 9, 9, 0), true), critical("tomorrow", at(2025, 3, 11, 0, 0))}),
            std::nullopt);

  // An undated critical task is a candidate while one due tomorrow is not. With a single candidate
  // the status is plain Critical and there is no "+N more".
  const auto undated = remind({critical("tomorrow", at(2025, 3, 11, 0, 0)), critical("undated", std::nullopt)});
  ASSERT_TRUE(undated);
  EXPECT_EQ(undated->first.id, "undated");
  EXPECT_EQ(undated->status, CriticalStatus::Critical);
  EXPECT_EQ(criticalStatusWord(undated->status), "CRITICAL");
  EXPECT_EQ(undated->more, std::nullopt);
}

// The leading task is the earliest dated candidate, with undated ones after. The status follows
// the worst day among the candidates, and "more" counts every other candidate, undated ones
// included. In the second case the task due yesterday leads, so the status is Overdue, with two
// others making "+2 more".
TEST_P(CriticalReminderTest, TheEarliestCandidateLeadsAndTheWorstDayNamesTheStatus) {
  const struct {
    const char* name;
    std::vector<tasks::Task> list;
    const char* first;
    CriticalStatus status;
    std::optional<std::string> more;
  } cases[] = {
      {"due today, late in the day",
       {critical("undated", std::nullopt), critical("tonight", at(2025, 3, 10, 23, 59))},
       "tonight",
       CriticalStatus::DueToday,
       "+1 more"},
      {"an overdue task comes first",
       {critical("undated", std::nullopt), critical("today", at(2025, 3, 10, 0, 0)),
        critical("yesterday", at(2025, 3, 9, 23, 59))},
       "yesterday",
       CriticalStatus::Overdue,
       "+2 more"},
      {"undated ties keep the list's order",
       {critical("u1", std::nullopt), critical("u2", std::nullopt)},
       "u1",
       CriticalStatus::Critical,
       "+1 more"},
  };
  for (const auto& c : cases) {
    const auto reminder = remind(c.list);
    ASSERT_TRUE(reminder) << c.name;
    EXPECT_EQ(reminder->first.id, c.first) << c.name;
    EXPECT_EQ(reminder->status, c.status) << c.name;
    EXPECT_EQ(reminder->more, c.more) << c.name;
  }
}

TEST_P(CriticalReminderTest, EmptyTagsAreLeftOut) {
  tasks::Task t = critical("tagged", std::nullopt);
  // Empty tags are dropped and the rest keep their order.
  t.tags = {"urgent", "", "call"};
  EXPECT_EQ(remind({t})->tags, (std::vector<std::string>{"urgent", "call"}));
}

}  // namespace
}  // namespace morrowly::home
