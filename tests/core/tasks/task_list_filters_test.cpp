/*
 * Tests filterTasks on six fixed tasks at Monday 10 March 2025 08:00 in each test zone. Together
 * the tasks cover done and open work due yesterday, today, tomorrow or never, with block, category
 * and tag names differing in case and padding. It also checks how taskListChoices gathers block
 * and category names from settings and tasks. keepAvailableChoices then drops filter entries that
 * are no longer offered, unless the category is locked.
 */
#include "core/tasks/task_list_filters.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/zones.h"
#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::ids;
using testing::makeTask;
using Ids = std::vector<std::string>;

class TaskListFiltering : public morrowly::testing::InEachZone {
 protected:
  // Monday 10 March 2025, 08:00.
  time::Instant now = at(2025, 3, 10, 8, 0);

  // The list is rebuilt on each call because the due instants come from `at`, which depends on the
  // zone under test.
  std::vector<Task> tasks() const {
    return {
        makeTask("done yesterday",
                 [&](Task& t) {
                   t.done = true;
                   t.dueDate = at(2025, 3, 9, 9, 0);
                 }),
        makeTask("open yesterday",
                 [&](Task& t) {
                   t.dueDate = at(2025, 3, 9, 9, 0);
                   t.block = "Morning";
                 }),
        makeTask("done undated",
                 [&](Task& t) {
                   t.done = true;
                   t.category = "Gym";
                 }),
        makeTask("open today",
                 [&](Task& t) {
                   // 23:59 still falls on 10 March, so this task counts as due today.
                   t.dueDate = at(2025, 3, 10, 23, 59);
                   // The padded, lower-case block must still match a search or a block filter
                   // after trimming and case folding.
                   t.block = " morning ";
                 }),
        makeTask("done today",
                 [&](Task& t) {
                   t.done = true;
                   t.dueDate = at(2025, 3, 10, 7, 0);
                   t.tags = {"Gym-Bag"};
                 }),
        makeTask("open tomorrow",
                 [&](Task& t) {
                   // Midnight begins 11 March, so this task is tomorrow's and stays out of "due
                   // today".
                   t.dueDate = at(2025, 3, 11, 0, 0);
                   t.category = "Work";
                 }),
    };
  }
  Ids shown(TaskListFilters filters) const { return ids(filterTasks(tasks(), filters, now, zone)); }
};
INSTANTIATE_TEST_SUITE_P(Zones, TaskListFiltering, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(TaskListFiltering, StatusViewsAndTheFilters) {
  // Applies one edit to default filters, so each case states only what differs.
  const auto with = [](auto edit) {
    TaskListFilters filters;
    edit(filters);
    return filters;
  };
  const struct {
    const char* name;
    TaskListFilters filters;
    Ids expected;
  } cases[] = {
      {"all hides work done on an earlier day",
       {},
       {"open yesterday", "done undated", "open today", "done today", "open tomorrow"}},
      {"history: past days, done or not, and done without a date",
       with([](auto& f) { f.statusFilter = StatusFilter::History; }),
       {"done yesterday", "open yesterday", "done undated"}},
      {"due today does not narrow the history",
       with([](auto& f) {
         f.statusFilter = StatusFilter::History;
         f.dueTodayOnly = true;
       }),
       {"done yesterday", "open yesterday", "done undated"}},
      {"completed", with([](auto& f) { f.statusFilter = StatusFilter::Completed; }), {"done undated", "done today"}},
      {"unfinished and due today",
       with([](auto& f) {
         f.statusFilter = StatusFilter::Unfinished;
         f.dueTodayOnly = true;
       }),
       {"open today"}},
      {"search matches tags and categories whatever the case",
       with([](auto& f) { f.searchText = "  GYM "; }),
       {"done undated", "done today"}},
      {"search matches the block", with([](auto& f) { f.searchText = "ornin"; }), {"open yesterday", "open today"}},
      {"a block filter leaves out tasks without a block",
       with([](auto& f) { f.blockFilter = {"MORNING"}; }),
       {"open yesterday", "open today"}},
      {"category filter",
       with([](auto& f) {
         // Category names also match without case: "gym" finds "Gym" and "work" finds "Work".
         f.categoryFilter = {"gym", "work"};
       }),
       {"done undated", "open tomorrow"}},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.filters), c.expected) << c.name;
}

TEST(TaskListChoices, VanishedNamesLeaveTheFiltersUnlessTheCategoryIsLocked) {
  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  // "Errands" comes only from settings, yet it is still offered, and it is listed ahead of names
  // taken from tasks.
  settings.setCategoryConfigs(nlohmann::json::array({{{"name", "Errands"}, {"color", "#22c55e"}}}));
  const std::vector<Task> tasks{
      makeTask("a",
               [](Task& t) {
                 t.block = "Morning";
                 t.category = "work";
               }),
      makeTask("imported",
               [](Task& t) {
                 t.kind = Kind::Ics;
                 t.block = "Evening";
                 t.category = "Calendar";
               }),
  };
  // The imported task's block and category are not offered; only the plain task's "Morning" and
  // "work" come from the tasks.
  const auto choices = taskListChoices(settings, listCandidates(tasks), testing::english());
  EXPECT_EQ(choices.blocks, (Ids{"Morning"}));
  EXPECT_EQ(choices.categories, (Ids{"Errands", "work"}));

  TaskListFilters filters;
  filters.blockFilter = {"morning", "Evening"};
  filters.categoryFilter = {"Work", "Calendar"};
  // Names are kept when they match a choice without case, in the filter's own spelling: "morning"
  // and "Work" stay, "Evening" and "Calendar" go.
  const auto kept = keepAvailableChoices(filters, choices);
  EXPECT_EQ(kept.blockFilter, (Ids{"morning"}));
  EXPECT_EQ(kept.categoryFilter, (Ids{"Work"}));

  filters.categoryLocked = true;
  filters.categoryFilter = {"Unused"};
  // A locked category filter is returned as it is, even with a name that matches no choice.
  EXPECT_EQ(keepAvailableChoices(filters, choices).categoryFilter, (Ids{"Unused"}));
}

}  // namespace
}  // namespace morrowly::tasks
