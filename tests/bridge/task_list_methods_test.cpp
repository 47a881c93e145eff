/*
 * Tests for the task-list bridge methods. Each test fixes the fake clock and fills the app's task
 * store through tasks.addTask and tasks.toggleTask. It then calls taskList methods by name through
 * the fixture's ok() and checks the JSON they answer. A list view can be asked for whole, which
 * answers sections with entries and per-task texts. It can also be asked for through a window,
 * which answers only a slice of its flattened lines. The last test hands bad arguments to
 * expectRefused, which matches each refusal by a fragment of its message.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class TaskListMethods : public testing::BridgeTest {
 protected:
  // Bridge methods take their arguments as a JSON array, so the one task input is wrapped as its
  // only element.
  void add(const json& input) { ok("tasks.addTask", json::array({input})); }
};

TEST_F(TaskListMethods, TheViewAnswersWithSectionsEntriesAndTheirTexts) {
  // The due date lies a day after this clock time, so the occurrence counts as upcoming.
  fakes.clock.set(*time::parseIsoInstant("2026-03-02T12:00:00Z"));
  add({{"title", "Stretch"},
       {"category", "Gym"},
       {"priority", "high"},
       {"dueDate", "2026-03-03T15:00:00Z"},
       {"recurrence", {{"frequency", "daily"}, {"interval", 1}}}});
  const std::string id = app.tasks().tasks().back().id;
  // Toggling the daily task completes it and leaves a second occurrence in the same series. That
  // is why the Gym section counts 2 occurrences and the stats below count 3 tasks.
  ok("tasks.toggleTask", {id});
  add({{"title", "Read"}});

  // The only argument is the list state. With no window the answer is the whole view, grouped by
  // category, with sections ordered by label.
  const json view = ok("taskList.view", {{{"viewMode", "category"}, {"groupSort", {{"field", "label"}}}}});
  // Gym holds the series; the second section holds Read, which has no category.
  ASSERT_EQ(view["sections"].size(), 2u);
  const json gym = view["sections"][0];
  EXPECT_EQ(gym["label"], "Gym");
  EXPECT_EQ(gym["countText"], "1 series · 2 occurrences");
  // The whole series collapses into one stack entry whose representative is the task added first.
  const json stack = gym["entries"][0];
  EXPECT_EQ(stack["kind"], "stack");
  EXPECT_EQ(stack["seriesId"], id);
  EXPECT_EQ(stack["representative"]["id"], id);
  // The link text sums up the series: the 1 upcoming and the 1 done occurrence.
  EXPECT_EQ(stack["linkText"], "Repeating · 1 upcoming · 1 done · show all");
  EXPECT_EQ(view["rowTexts"][id]["priorityLabel"], "High");
  EXPECT_EQ(view["rowTexts"][id]["repeatText"], "Repeats every 1 day");
  EXPECT_EQ(view["sections"][1]["entries"][0]["kind"], "single");
  // No taskSort was given, so the summary reports due date ascending.
  EXPECT_EQ(view["sortSummary"], "Due date ↑");
  EXPECT_EQ(view["categoryChoices"], json({"Gym"}));

  // One done task out of three gives the 33% label, and only Gym counts as a category.
  EXPECT_EQ(ok("profile.stats", json::array()), json({{"totalTasks", 3},
                                                      {"completedTasks", 1},
                                                      {"openTasks", 2},
                                                      {"completionRateLabel", "33%"},
                                                      {"categoriesCount", 1}}));
}

TEST_F(TaskListMethods, AWindowAnswersOnlyTheLinesAskedForWithTheirChips) {
  fakes.clock.set(*time::parseIsoInstant("2026-03-02T12:00:00Z"));
  add({{"title", "Stretch"},
       {"category", "Gym"},
       {"dueDate", "2026-03-02T15:00:00Z"},
       {"recurrence", {{"frequency", "daily"}, {"interval", 1}}}});
  const std::string id = app.tasks().tasks().back().id;
  ok("tasks.toggleTask", {id});
  // After the second toggle of the same id the series holds three occurrences, two of them done,
  // as the stack size and the link text below expect.
  ok("tasks.toggleTask", {id});
  add({{"title", "Read"}, {"priority", "low"}, {"tags", {"books"}}});

  const json state = {{"viewMode", "category"}, {"expandedStacks", {id}}};
  const json view = ok("taskList.view", {state, {{"first", 1}, {"count", 3}}});
  EXPECT_EQ(view["itemCount"], 7);
  EXPECT_EQ(view["first"], 1);
  // A windowed answer carries items in place of sections.
  EXPECT_FALSE(view.contains("sections"));
  ASSERT_EQ(view["items"].size(), 3u);
  const json stack = view["items"][0];
  EXPECT_EQ(stack["type"], "row");
  EXPECT_EQ(stack["key"], id);
  EXPECT_EQ(stack["task"], json({{"id", id}, {"title", "Stretch"}, {"done", false}, {"kind", "task"}}));
  EXPECT_EQ(stack["stack"], json({{"seriesId", id},
                                  {"size", 3},
                                  {"badgeTip", "3 occurrences in this repeating series"},
                                  {"cardsBehind", 2},
                                  {"expanded", true}}));
  EXPECT_EQ(stack["chips"]["category"], "Gym");
  // The chip colour is the one categories.categoryStyle answers for the same name.
  EXPECT_EQ(stack["chips"]["categoryStyle"]["color"], ok("categories.categoryStyle", {"Gym"})["color"]);
  EXPECT_EQ(stack["chips"]["repeatText"], "Repeats every 1 day");
  EXPECT_EQ(view["items"][1], json({{"type", "stackLink"},
                                    {"key", "link:" + id},
                                    {"seriesId", id},
                                    {"text", "Collapse series"},
                                    {"expanded", true}}));
  EXPECT_EQ(view["items"][2]["inStack"], true);
  // Rows inside an open stack are marked inStack and carry no stack block of their own.
  EXPECT_FALSE(view["items"][2].contains("stack"));

  const json last = ok("taskList.view", {state, {{"first", 5}, {"count", 2}}})["items"];
  EXPECT_EQ(last[0], json({{"type", "section"},
                           {"key", "section:category"},
                           {"label", "Unassigned"},
                           {"countText", "1 task"},
                           {"unassigned", true}}));
  // Chips hold only what the task has, so Read shows no category or repeat text.
  EXPECT_EQ(last[1]["chips"], json({{"priority", "low"}, {"priorityLabel", "Low"}, {"tags", {"books"}}}));

  const json collapsed = ok("taskList.view", {json::object(), {{"first", 2}, {"count", 1}}});
  EXPECT_EQ(collapsed["items"][0]["text"], "Repeating · 1 upcoming · 2 done · show all");
  EXPECT_EQ(collapsed["rail"]["tint"], "all");
  EXPECT_EQ(collapsed["sortMenu"]["taskSorts"][0]["current"], true);
}

TEST_F(TaskListMethods, RulesOnGivenTasksAndTheCategoryOverview) {
  const json a = {{"id", "a"}, {"title", "A"}, {"recurrence", {{"frequency", "daily"}}}, {"done", true}};
  const json b = {{"id", "b"}, {"title", "B"}, {"recurringSourceId", "a"}};
  // b points at a through recurringSourceId, so both form one stack entry, and sorting by title
  // descending puts B first.
  const json entries = ok("taskList.stackEntries", {{a, b}, {{"field", "title"}, {"direction", "desc"}}});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["tasks"][0]["id"], "b");
  // With a done and b open, b is the one chosen.
  EXPECT_EQ(ok("taskList.pickRepresentativeTask", {{a, b}})["id"], "b");
  EXPECT_EQ(ok("taskList.resolveRoute", {"/tasks/categories/%"})["redirect"], "/tasks/categories");

  EXPECT_EQ(ok("taskList.addCategory", {"Home Office"})["path"], "/tasks/categories/Home%20Office");
  // The lower-case category still counts toward Home Office in the overview and in the delete
  // prompt.
  add({{"title", "Paint"}, {"category", "home office"}});
  EXPECT_EQ(ok("taskList.categoryOverview", json::array())["rows"][0]["countText"], "1 task");
  EXPECT_EQ(ok("taskList.deleteCategoryPrompt", {"Home Office"})["text"],
            "Delete “Home Office”? This removes the category from 1 task and deletes its style.");
  EXPECT_EQ(ok("taskList.deleteCategory", {"Home Office"})["text"], "Deleted “Home Office”.");
  // Deleting the category removes its row from the overview.
  EXPECT_TRUE(ok("taskList.categoryOverview", json::array())["rows"].empty());
}

TEST_F(TaskListMethods, BadInputIsRefusedWithAMessage) {
  // Each case names the method, its arguments and a fragment the refusal message must contain.
  expectRefused({
      {"taskList.pickRepresentativeTask", {json::array()}, "pickRepresentativeTask requires at least one task"},
      {"taskList.view", {{{"statusFilter", "done"}}}, "statusFilter must be \"all\", \"unfinished\""},
      {"taskList.view", {{{"taskSort", {{"field", "colour"}}}}}, "taskSort.field must be one of dueDate"},
      {"taskList.view", {{{"blockFilter", "Morning"}}}, "blockFilter must be an array of names"},
      {"taskList.view", {"all"}, "argument 1 (list state) must be an object"},
      {"taskList.view", {nullptr, {{"first", -1}, {"count", 5}}}, "argument 2 (window).first must be"},
      {"taskList.view", {nullptr, {{"first", 0}}}, "argument 2 (window).count must be"},
      {"taskList.view", {{{"expandedStacks", "a"}}}, "expandedStacks must be an array of names"},
      {"taskList.sortTasks", {{1}}, "argument 1 (tasks) element must be an object"},
      {"taskList.sections", {json::array(), "day"}, "must be \"block\" or \"category\""},
      {"taskList.deleteCategory", {"  "}, "must not be blank"},
  });
}

}  // namespace
}  // namespace morrowly::bridge
