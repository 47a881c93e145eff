/*
 * Tests how repeating series are folded into stacks for the list. stackEntries groups a running
 * task with the done copies that completeRepeating splits off, and pickRepresentativeTask chooses
 * the task that heads a stack. The text helpers describe a stack and count entries. The series
 * tests run once per zone in kTestZones, so the dates must come out the same in each. In the
 * expected ids, a stack appears as its head id followed by its members in brackets.
 */
#include "core/tasks/task_stacks.h"

#include <gtest/gtest.h>

#include "core/tasks/task_completion.h"
#include "core/tasks/task_list_texts.h"
#include "support/fakes.h"
#include "support/zones.h"
#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::english;
using testing::entryIds;
using testing::ids;
using testing::makeTask;
using Ids = std::vector<std::string>;

// A daily rule with interval 1, unwrapped directly because this input always normalises.
RecurrenceRule daily() { return *normalizeRecurrence({{"frequency", "daily"}, {"interval", 1}}); }

class TaskStacks : public morrowly::testing::InEachZone {
 protected:
  time::Instant now = at(2025, 3, 10, 8, 0);
  fakes::SequentialIds newIds;

  // A daily task due today at 09:00, completed twice this morning.
  std::vector<Task> twiceCompletedSeries() {
    Task running = makeTask("running", [&](Task& t) {
      t.dueDate = at(2025, 3, 10, 9, 0);
      t.recurrence = daily();
    });
    std::vector<Task> copies;
    for (int i = 0; i < 2; ++i) {
      // Each completion moves the running task on one day and returns a done copy of the
      // occurrence it finished; the copy ids come from newIds in turn.
      auto completion = completeRepeating(running, now, zone, newIds);
      running = completion.task;
      copies.push_back(*completion.doneCopy);
    }
    // Returned out of order, with the done copies around the running task, so the stack order
    // checked below comes from stackEntries and not from the input.
    return {copies[1], running, copies[0]};
  }
};
INSTANTIATE_TEST_SUITE_P(Zones, TaskStacks, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(TaskStacks, ACompletedSeriesFoldsIntoOneStackHeadedByItsRunningTask) {
  auto tasks = twiceCompletedSeries();
  const std::string first = tasks[2].id, second = tasks[0].id;
  // A one-off task and a series never completed give plain entries, not stacks.
  tasks.push_back(makeTask("one-off", [&](Task& t) { t.dueDate = at(2025, 3, 11, 12, 0); }));
  tasks.push_back(makeTask("never completed", [&](Task& t) {
    t.dueDate = at(2025, 3, 20, 9, 0);
    t.recurrence = daily();
  }));

  const auto entries = stackEntries(tasks, {}, english());
  // Entries follow due order: 11 March noon, then the series, moved from 10 to 12 March by two
  // daily completions, then 20 March.
  ASSERT_EQ(entryIds(entries), (Ids{"one-off", "running[running " + first + " " + second + "]", "never completed"}));
  const auto& stack = entries[1];
  EXPECT_EQ(local(*stack.representativeTask().dueDate).date, (time::LocalDate{2025, 3, 12}));
  // Expanding lists only the done copies, oldest first.
  EXPECT_EQ(ids(expandedStackTasks(stack)), (Ids{first, second}));
  EXPECT_EQ(stackLinkText(stack), "Repeating · 1 upcoming · 2 done · show all");
  EXPECT_EQ(stackBadgeTip(stack), "3 occurrences in this repeating series");
  // Five tasks in three entries, 1 + 3 + 1. The series wording appears once any entry is a stack;
  // otherwise plain task counts are used, even for a lone repeating task.
  EXPECT_EQ(entriesCountText(entries), "3 series · 5 occurrences");
  EXPECT_EQ(entriesCountText({entries[1]}), "1 series · 3 occurrences");
  EXPECT_EQ(entriesCountText({entries[0]}), "1 task");
  EXPECT_EQ(entriesCountText({entries[0], entries[2]}), "2 tasks");
}

TEST(TaskStackTexts, OnlyOpenTasksLeaveOutTheDonePart) {
  TaskListEntry stack{"s", {makeTask("a"), makeTask("b")}, 0};
  EXPECT_EQ(stackLinkText(stack), "Repeating · 2 upcoming · show all");
}

TEST(TaskStacks, TheRepresentativeIsTheRunningTaskElseTheSoonestOpenElseTheLatestDue) {
  // due(h) sets the due time h hours after the epoch. done and repeating wrap another setter and
  // add to it, so they compose.
  const auto due = [](int hour) { return [hour](Task& t) { t.dueDate = time::Instant{hour * 3'600'000LL}; }; };
  const auto done = [](auto then) {
    return [then](Task& t) {
      then(t);
      t.done = true;
    };
  };
  const auto repeating = [](auto then) {
    return [then](Task& t) {
      then(t);
      t.recurrence = daily();
    };
  };
  const auto undated = [](Task&) {};
  const struct {
    const char* name;
    std::vector<Task> tasks;
    const char* expected;
  } cases[] = {
      {"first open repeating task",
       {makeTask("a", done(repeating(due(1)))), makeTask("b", due(2)), makeTask("c", repeating(due(9))),
        makeTask("d", repeating(due(3)))},
       "c"},
      {"soonest open, undated last", {makeTask("a", undated), makeTask("b", due(7)), makeTask("c", due(3))}, "c"},
      {"open, none dated", {makeTask("a", undated), makeTask("b", undated), makeTask("c", done(due(1)))}, "a"},
      {"all done: latest due",
       {makeTask("a", done(due(3))), makeTask("b", done(undated)), makeTask("c", done(due(8)))},
       "c"},
      {"all done and undated", {makeTask("a", done(undated)), makeTask("b", done(undated))}, "a"},
  };
  // In the first case c wins, although d is due sooner and b is open, because it is the first open
  // repeating task.
  for (const auto& c : cases) {
    const auto picked = pickRepresentativeTask(c.tasks);
    ASSERT_TRUE(picked.ok()) << c.name;
    EXPECT_EQ(picked.value().id, c.expected) << c.name;
  }
  // An empty list gives an error result with a message rather than a task.
  const auto none = pickRepresentativeTask({});
  ASSERT_FALSE(none.ok());
  EXPECT_EQ(none.error(), "pickRepresentativeTask requires at least one task");
}

}  // namespace
}  // namespace morrowly::tasks
