/*
 * Exercises taskListView and taskRowTexts, which turn a task list and a TaskListState into the
 * sections, choice lists, header texts and row chips of the task screen. The fixture holds three
 * tasks and one settings store, and every test runs once per zone in kTestZones, so the expected
 * texts must not depend on the zone. The expectations show that the imported (Kind::Ics) task is
 * left out of the listed tasks, the counts and the block choices. They also show that filter
 * values carried by no listed task are pruned before display unless the filter is locked.
 */
#include "core/tasks/task_list_view.h"

#include <gtest/gtest.h>

#include "support/fakes.h"
#include "support/zones.h"
#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::english;
using testing::makeTask;
using Ids = std::vector<std::string>;

class TaskListViews : public morrowly::testing::InEachZone {
 protected:
  // Every view uses the same tasks, settings, moment, zone and wording, so only the state differs
  // between calls.
  TaskListView view(const TaskListState& state) {
    return taskListView(tasks, state, settings, at(2025, 3, 10, 8, 0), zone, english());
  }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  // Call and Run are ordinary tasks, while Meeting is Kind::Ics, so its Work block never reaches
  // the list or the choices.
  std::vector<Task> tasks{
      makeTask("Call",
               [&](Task& t) {
                 t.block = "Evening";
                 t.dueDate = at(2025, 3, 10, 18, 0);
               }),
      makeTask("Run",
               [](Task& t) {
                 t.block = "Morning";
                 t.category = "Gym";
               }),
      makeTask("Meeting",
               [&](Task& t) {
                 t.kind = Kind::Ics;
                 t.block = "Work";
                 t.dueDate = at(2025, 3, 10, 9, 0);
               }),
  };
};
INSTANTIATE_TEST_SUITE_P(Zones, TaskListViews, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(TaskListViews, TheFlatViewIsOneSectionOrTheEmptyLine) {
  TaskListState state;
  auto shown = view(state);
  ASSERT_EQ(shown.sections.size(), 1u);
  EXPECT_EQ(shown.sections[0].label, "All tasks");
  EXPECT_EQ(shown.sections[0].countText, "2 tasks");
  EXPECT_EQ(testing::entryIds(shown.sections[0].entries), (Ids{"Call", "Run"}));
  EXPECT_EQ(shown.choices.blocks, (Ids{"Evening", "Morning"}));  // imported events offer nothing
  EXPECT_FALSE(shown.emptyText);

  // A search that matches nothing empties the sections and sets the empty line.
  state.filters.searchText = "nothing like it";
  shown = view(state);
  EXPECT_TRUE(shown.sections.empty());
  EXPECT_EQ(shown.emptyText, "No tasks match your filters.");

  // In block view the same unmatched search gives no sections and no empty line, so the message
  // belongs to the flat view.
  state.viewMode = ViewMode::Block;
  shown = view(state);
  EXPECT_TRUE(shown.sections.empty());
  EXPECT_FALSE(shown.emptyText);
}

TEST_P(TaskListViews, GroupedViewsCountEachSection) {
  TaskListState state;
  state.viewMode = ViewMode::Category;
  const auto shown = view(state);
  ASSERT_EQ(shown.sections.size(), 2u);
  EXPECT_EQ(shown.sections[0].label, "Gym");
  EXPECT_EQ(shown.sections[0].countText, "1 task");
  // Call has no category, so it lands in the unassigned section, which comes after Gym.
  EXPECT_TRUE(shown.sections[1].unassigned);
}

TEST_P(TaskListViews, AppliedFiltersAndHeaderTexts) {
  TaskListState state;
  state.filters.blockFilter = {"morning", "Work"};  // Work is only an imported event's block
  state.taskSort = {TaskSortField::Title, SortDirection::Desc};
  auto shown = view(state);
  // Work is pruned because only the imported event carries it. "morning" is kept in its own
  // spelling because matching ignores case.
  EXPECT_EQ(shown.filters.blockFilter, (Ids{"morning"}));
  EXPECT_EQ(shown.blockSelectionText, "1 block");
  EXPECT_EQ(shown.categorySelectionText, "All categories");
  // A sort other than the default is highlighted, and a descending sort is shown with a down
  // arrow.
  EXPECT_EQ(shown.sortSummary, "Title ↓");
  EXPECT_TRUE(shown.sortHighlighted);
  EXPECT_EQ(shown.sortButton.title, "Sort tasks");
  EXPECT_EQ(shown.sortButton.description, "Current: Title ↓. Open to change.");

  // A category page keeps its category even when nothing carries it, and lists nothing.
  state = {};
  state.filters.categoryFilter = {"Chess"};
  state.filters.categoryLocked = true;
  shown = view(state);
  EXPECT_EQ(shown.filters.categoryFilter, (Ids{"Chess"}));
  EXPECT_TRUE(shown.sections.empty());
  // With the default sort the button is not highlighted.
  EXPECT_FALSE(shown.sortHighlighted);
}

TEST_P(TaskListViews, RowChips) {
  Task task = makeTask("Swim", [&](Task& t) {
    // Due at 23:59, the row shows only the date. The chip colour must match blocks::categoryStyle,
    // so the row and the settings agree.
    t.dueDate = at(2025, 3, 4, 23, 59);
    t.priority = Priority::Medium;
    t.category = "Gym";
  });
  const auto texts = taskRowTexts(task, settings, zone, english());
  EXPECT_EQ(texts.due, "Mar 4, 2025");
  EXPECT_EQ(texts.priority, "Medium");
  EXPECT_FALSE(texts.repeat);
  ASSERT_TRUE(texts.categoryStyle);
  EXPECT_EQ(texts.categoryStyle->color, blocks::categoryStyle(settings, "Gym").color);
}

}  // namespace
}  // namespace morrowly::tasks
