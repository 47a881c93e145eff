#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class TasksMethods : public testing::BridgeTest {};

TEST_F(TasksMethods, OperationsAnswerWithTheNewStateAndTimesCrossAsUtcText) {
  const json state = ok("tasks.addTask",
                        {{{"title", " Plan "}, {"dueDate", "2026-03-01T14:00:00.000Z"}, {"tags", {"a"}}}});
  ASSERT_EQ(state["tasks"].size(), 1u);
  const json task = state["tasks"][0];
  EXPECT_EQ(task["title"], "Plan");
  EXPECT_EQ(task["dueDate"], "2026-03-01T14:00:00.000Z");
  const std::string id = task["id"];

  EXPECT_EQ(ok("tasks.setTaskSchedule", {id, "2026-03-02T09:30:00+01:00", nullptr})["tasks"][0]["dueDate"],
            "2026-03-02T08:30:00.000Z");
  EXPECT_EQ(ok("tasks.toggleTask", {id})["tasks"][0]["done"], true);
  EXPECT_EQ(ok("tasks.importIcsTasks",
               json::array({json::array({{{"title", "Ev"}, {"icsUid", "u"}, {"dueDate", "2026-03-01T10:00:00Z"}}})})),
            json({{"imported", 1}, {"skipped", 0}}));
  EXPECT_EQ(ok("tasks.removeAllIcsTasks", json::array()), 1);
  EXPECT_EQ(ok("tasks.getState", json::array()), app.tasks().stateJson());
}

TEST_F(TasksMethods, BadInputsAreRefusedWithAMessageAndChangeNothing) {
  expectRefused({
      {"tasks.addTask", {{{"title", 5}}}, "title must be text"},
      {"tasks.addTask", {{{"title", "x"}, {"dueDate", "tomorrow"}}}, "dueDate must be ISO 8601"},
      {"tasks.addTask", {{{"title", "x"}, {"recurrence", {{"frequency", "yearly"}}}}}, "recurrence must be"},
      {"tasks.addTask",
       {{{"title", "x"}, {"metadata", {{"class", {{"grade", 3}}}}}}},
       "metadata.class.grade must be text"},
      {"tasks.setTaskTags", {"id", {1}}, "argument 2 (tags) must hold only text"},
      {"taskFocus.startTaskDrag", {"id", 1, 2, 3, 4, "drop"}, "intent"},
  });
  EXPECT_TRUE(app.tasks().tasks().empty());
}

TEST_F(TasksMethods, RecordRulesAndTheFocusStoreAreReachable) {
  EXPECT_EQ(ok("tasks.normalizeStoredTask", {{{"id", "a"},
                                              {"title", "T"},
                                              {"createdAt", "2026-01-01T00:00:00Z"},
                                              {"updatedAt", "2026-01-01T00:00:00Z"},
                                              {"context", " Deep  Work "}}})["block"],
            "Deep Work");
  EXPECT_EQ(ok("tasks.kindInfo", {"todo"})["label"], "Task");
  EXPECT_EQ(ok("tasks.parseTagList", {"a, A ,b"}), json::array({"a", "b"}));
  EXPECT_EQ(ok("tasks.taskAccent", {{{"id", "a"}, {"critical", true}}})["color"], "#dc2626");

  const json dragging = ok("taskFocus.startTaskDrag", {"t1", 10, 20, 1, 2, nullptr});
  EXPECT_EQ(dragging["taskDragIntent"], "focus");
  EXPECT_EQ(dragging["dragPointer"], json({{"x", 10}, {"y", 20}}));
  EXPECT_EQ(ok("taskFocus.endTaskDrag", json::array())["isPointerDragging"], false);
  EXPECT_EQ(ok("taskFocus.setFocusedTaskId", {"t1"})["focusedTaskId"], "t1");
}

}  // namespace
}  // namespace morrowly::bridge
