/*
 * Checks the sidebar's task panel: which tasks it lists on each route, how its rows may be
 * dragged, a row's second line, what turning labels off hides, and deleting a task together with
 * its focus. panel() passes the route and the labels flag, the fixture context and the kept focus
 * to sidebarTasks. ids() pulls the row ids back out of the JSON.
 */
#include <gtest/gtest.h>

#include "core/blocks/category_list.h"
#include "core/home/sidebar_tasks.h"
#include "core/tasks/task_document.h"
#include "home_fixture.h"

using nlohmann::json;
namespace morrowly::home {
namespace {

class SidebarTasks : public testing::HomeFixture {
 protected:
  SidebarTasks() {
    // Two tasks fall today in different blocks, and a third is in Morning a week later, so block
    // and day filters can be told apart.
    list = {task("morning today", "Morning", at(2025, 3, 10, 9, 0)),
            task("evening today", "Evening", at(2025, 3, 10, 19, 0)),
            task("morning next week", "Morning", at(2025, 3, 17, 9, 0))};
  }
  json panel(const std::string& route, FocusMode mode = FocusMode::CurrentBlock, bool labels = true) {
    return sidebarTasks({route, labels}, context(mode), focused);
  }
  static std::vector<std::string> ids(const json& panel) {
    std::vector<std::string> out;
    for (const auto& row : panel["tasks"]) out.push_back(row["id"]);
    return out;
  }
  std::optional<std::string> focused;
};
INSTANTIATE_TEST_SUITE_P(Zones, SidebarTasks, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(SidebarTasks, HomeFollowsTheBlockAndTheModeElsewhereToday) {
  const struct {
    const char* route;
    FocusMode mode;
    const char* scope;
    std::vector<std::string> ids;
    json presetBlock;
  } cases[] = {
      {"/", FocusMode::CurrentBlock, "Morning", {"morning today", "morning next week"}, "Morning"},
      {"/", FocusMode::AllDay, "All day", {"morning today", "evening today", "morning next week"}, nullptr},
      {"/tasks", FocusMode::CurrentBlock, "Today", {"morning today", "evening today"}, nullptr},
      {"/calendar", FocusMode::CurrentBlock, "Today", {"morning today", "evening today"}, nullptr},
  };
  for (const auto& c : cases) {
    const json p = panel(c.route, c.mode);
    EXPECT_EQ(p["scopeLabel"], c.scope) << c.route;
    EXPECT_EQ(ids(p), c.ids) << c.route;
    EXPECT_EQ(p["activeText"], std::to_string(c.ids.size()) + " active") << c.route;
    EXPECT_EQ(p["addButton"]["presetBlock"], c.presetBlock) << c.route;
  }
  current.reset();
  // Without a current block, "/" falls back to the "All day" scope.
  EXPECT_EQ(panel("/")["scopeLabel"], "All day");
}

TEST_P(SidebarTasks, RowsDragOntoTheCardFromHomeAndOntoTheCalendarFromItsPages) {
  tasks::Task imported = task("imported", std::nullopt, at(2025, 3, 10, 9, 0));
  imported.kind = tasks::Kind::Ics;
  const struct {
    const char* route;
    std::optional<tasks::DragIntent> intent;
  } cases[] = {{"/", tasks::DragIntent::Focus},
               {"/calendar", tasks::DragIntent::Schedule},
               {"/calendar/week", tasks::DragIntent::Schedule},
               {"/tasks", std::nullopt},
               {"/home", std::nullopt}};
  for (const auto& c : cases) {
    EXPECT_EQ(rowDragIntent(c.route, list[0]), c.intent) << c.route;
    EXPECT_EQ(rowDragIntent(c.route, imported), std::nullopt) << c.route;
  }
  EXPECT_EQ(panel("/calendar")["tasks"][0]["dragIntent"], "schedule");
}

TEST_P(SidebarTasks, TheSecondLineShowsARecordedCategoryAndTheDuration) {
  // Only categories saved here count as recorded, and the match is case-sensitive.
  blocks::saveCategories(settings, json::array({{{"name", "Work"}, {"color", "#112233"}}}));
  const auto categories = blocks::listCategories(settings);
  tasks::Task t = task("t", std::nullopt, at(2025, 3, 10, 9, 0));
  const struct {
    const char* name;
    std::optional<std::string> category;
    std::optional<time::Instant> end;
    bool shown;
    std::optional<std::string> categoryShown;
    std::optional<std::string> duration;
  } cases[] = {
      {"recorded category and duration", "Work", at(2025, 3, 10, 10, 30), true, "Work", "2 hr"},
      {"another case is another category", "work", at(2025, 3, 10, 9, 30), true, std::nullopt, "30 min"},
      {"recorded category alone", "Work", std::nullopt, true, "Work", std::nullopt},
      {"neither", "Unrecorded", std::nullopt, false, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    t.category = c.category;
    t.endDate = c.end;
    const auto detail = rowDetail(t, categories);
    ASSERT_EQ(detail.has_value(), c.shown) << c.name;
    if (!detail) continue;
    EXPECT_EQ(detail->category ? std::optional(detail->category->name) : std::nullopt, c.categoryShown) << c.name;
    EXPECT_EQ(detail->duration, c.duration) << c.name;
  }

  list = {t};
  list[0].category = "Work";
  list[0].endDate = at(2025, 3, 10, 9, 30);
  // The detail carries the category's saved colour and a separator before the duration. With
  // labels off there is no detail.
  EXPECT_EQ(panel("/tasks")["tasks"][0]["detail"],
            json({{"category", "Work"}, {"color", "#112233"}, {"separator", "·"}, {"duration", "30 min"}}));
  EXPECT_EQ(panel("/tasks", FocusMode::CurrentBlock, false)["tasks"][0]["detail"], nullptr);
}

TEST_P(SidebarTasks, LabelsDecideTheHeaderChipsAndEmptyText) {
  focused = "morning today";
  // With labels, only the focused row gets the "Focus" chip.
  const json withLabels = panel("/");
  EXPECT_EQ(withLabels["tasks"][0]["focusChip"], "Focus");
  EXPECT_EQ(withLabels["tasks"][1]["focusChip"], nullptr);
  EXPECT_EQ(withLabels["addButton"]["label"], "Add a task");

  // Without labels the panel drops the scope, the chips and the button label, and the active text
  // is the bare count.
  const json rail = panel("/", FocusMode::CurrentBlock, false);
  EXPECT_EQ(rail["scopeLabel"], nullptr);
  EXPECT_EQ(rail["activeText"], "2");
  EXPECT_EQ(rail["tasks"][0]["focused"], true);
  EXPECT_EQ(rail["tasks"][0]["focusChip"], nullptr);
  EXPECT_EQ(rail["addButton"]["label"], nullptr);

  list.clear();
  // The empty text also appears only with labels.
  EXPECT_EQ(panel("/")["emptyText"], "Nothing scheduled.");
  EXPECT_EQ(panel("/", FocusMode::CurrentBlock, false)["emptyText"], nullptr);
}

TEST_P(SidebarTasks, DeletingTheFocusedTaskClearsTheFocus) {
  // A real TaskStore over document rows is used so that deleteTask removes a stored task. The
  // focus store shares the services' events.
  tasks::DocumentTaskRows rows{services};
  tasks::TaskStore store{services, settings, rows};
  tasks::TaskFocusStore focus{services.events};
  for (const char* title : {"keep", "drop"}) {
    tasks::TaskInput input;
    input.title = title;
    store.addTask(input);
  }
  const std::string keep = store.tasks()[0].id, drop = store.tasks()[1].id;
  focus.setFocusedTaskId(keep);
  // Deleting another task leaves the focus alone. Deleting the focused task clears the focus and
  // removes the task.
  deleteTask(store, focus, drop);
  EXPECT_EQ(focus.state().focusedTaskId, keep);
  deleteTask(store, focus, keep);
  EXPECT_EQ(focus.state().focusedTaskId, std::nullopt);
  EXPECT_TRUE(store.tasks().empty());
}

}  // namespace
}  // namespace morrowly::home
