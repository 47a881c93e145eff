/*
 * Tests for the tasks and taskFocus bridge methods. Calls that change tasks answer the whole task
 * state. Instants given with any ISO 8601 offset come back as UTC text with milliseconds. The
 * editor methods run in order: editorOpen or editorOpenTask answers a form, editorView recomputes
 * it from the new and the previous form, and editorSave stores it. editorSave creates a task
 * without an id and updates one with an id. Refused calls must leave the store empty.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bridge/bridge_fixture.h"
#include "core/tasks/task.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class TasksMethods : public testing::BridgeTest {};

TEST_F(TasksMethods, OperationsAnswerWithTheNewStateAndTimesCrossAsUtcText) {
  // The title is trimmed; the tags and the due date are kept.
  const json state = ok("tasks.addTask",
                        {{{"title", " Plan "}, {"dueDate", "2026-03-01T14:00:00.000Z"}, {"tags", {"a"}}}});
  ASSERT_EQ(state["tasks"].size(), 1u);
  const json task = state["tasks"][0];
  EXPECT_EQ(task["title"], "Plan");
  EXPECT_EQ(task["dueDate"], "2026-03-01T14:00:00.000Z");
  const std::string id = task["id"];

  // 09:30 at +01:00 is 08:30 UTC; the third argument is null.
  EXPECT_EQ(ok("tasks.setTaskSchedule", {id, "2026-03-02T09:30:00+01:00", nullptr})["tasks"][0]["dueDate"],
            "2026-03-02T08:30:00.000Z");
  EXPECT_EQ(ok("tasks.toggleTask", {id})["tasks"][0]["done"], true);
  // importIcsTasks takes one argument, the list of calendar events, and answers how many it
  // imported and skipped.
  EXPECT_EQ(ok("tasks.importIcsTasks",
               json::array({json::array({{{"title", "Ev"}, {"icsUid", "u"}, {"dueDate", "2026-03-01T10:00:00Z"}}})})),
            json({{"imported", 1}, {"skipped", 0}}));
  // The answer is the count removed: the one imported event, which leaves Plan.
  EXPECT_EQ(ok("tasks.removeAllIcsTasks", json::array()), 1);
  EXPECT_EQ(ok("tasks.getState", json::array()), app.tasks().stateJson());
}

TEST_F(TasksMethods, RemovingATagKeepsTheOthersAndAQuietCallAnswersNothing) {
  const std::string id = ok("tasks.addTask",
                            {{{"title", "Pack"}, {"tags", {"Gym-Bag", "travel", "Shoes"}}}})["tasks"][0]["id"];
  // The tag matches whatever its case, and the other tags keep their order.
  EXPECT_EQ(ok("tasks.removeTag", {id, "gym-bag"})["tasks"][0]["tags"], json({"travel", "Shoes"}));
  const json unchanged = app.tasks().stateJson();
  // An id that names no task changes nothing and still answers the full state.
  EXPECT_EQ(ok("tasks.removeTag", {"nobody", "travel"}), unchanged);

  // In quiet mode the call answers null yet still applies: TRAVEL removes travel, leaving Shoes.
  context.quiet = true;
  EXPECT_EQ(ok("tasks.removeTag", {id, "TRAVEL"}), nullptr);
  EXPECT_EQ(app.tasks().findTask(id)->tags, std::vector<std::string>{"Shoes"});
}

TEST_F(TasksMethods, BadInputsAreRefusedWithAMessageAndChangeNothing) {
  // Faults in the shape of an argument name that argument. Store-level failures, such as a blank
  // title, come back prefixed with the method name and "failed".
  expectRefused({
      {"tasks.addTask", {{{"title", 5}}}, "title must be text"},
      {"tasks.addTask", {{{"title", "x"}, {"dueDate", "tomorrow"}}}, "dueDate must be ISO 8601"},
      {"tasks.addTask", {{{"title", "x"}, {"recurrence", {{"frequency", "yearly"}}}}}, "recurrence must be"},
      {"tasks.addTask",
       {{{"title", "x"}, {"metadata", {{"class", {{"grade", 3}}}}}}},
       "metadata.class.grade must be text"},
      {"tasks.setTaskTags", {"id", {1}}, "argument 2 (tags) must hold only text"},
      {"taskFocus.startTaskDrag", {"id", 1, 2, 3, 4, "drop"}, "intent"},
      {"tasks.editorOpen", {{{"kind", "ics"}}}, "argument 1 (opener): kind must be one of task"},
      {"tasks.editorOpenTask", {"nobody"}, "argument 1 (id) names no task"},
      {"tasks.editorView", {{{"repeat", "yearly"}}}, "repeat must be none, daily, weekly or monthly"},
      {"tasks.editorSave", {{{"title", "x"}, {"kind", 2}}}, "argument 1 (form): kind must be"},
      {"tasks.editorSave", {{{"title", "   "}}}, "tasks.editorSave failed: A task needs a title."},
      {"tasks.editorSave",
       {{{"title", "Lecture"}, {"kind", "class"}, {"dueText", "2026-03-02T09:00"}}},
       "Classes require both start and end date/time."},
      {"tasks.editorSave", {{{"title", "x"}}, "nobody"}, "argument 2 (id) names no task"},
  });
  // None of the refused calls added a task.
  EXPECT_TRUE(app.tasks().tasks().empty());
}

TEST_F(TasksMethods, TheEditorOpensChangesAndSavesThroughTheStore) {
  // The opener asks for a new event starting at a local time.
  const json opening = ok("tasks.editorOpen", {{{"kind", "event"}, {"dueText", "2026-03-04T09:00"}}});
  EXPECT_EQ(opening["mode"], "create");
  EXPECT_EQ(opening["texts"]["heading"], "NEW TASK");
  EXPECT_EQ(opening["view"]["dueLabel"], "Starts");
  EXPECT_EQ(opening["choices"]["kinds"].size(), 5u);

  json form = opening["view"]["form"];
  form["title"] = "Standup";
  form["endText"] = "2026-03-04T09:15";
  form["repeat"] = "weekly";
  // editorView takes the edited form and the form it came from.
  const json view = ok("tasks.editorView", {form, opening["view"]["form"]});
  // Choosing a weekly repeat fills in a weekdays list and changes the unit word.
  EXPECT_EQ(view["form"]["weekdays"], json::array({3}));
  EXPECT_EQ(view["unitWord"], "week");
  EXPECT_TRUE(view["canSubmit"]);

  // A null id makes editorSave create a task.
  const json saved = ok("tasks.editorSave", {view["form"], nullptr})["tasks"][0];
  EXPECT_EQ(saved["kind"], "event");
  EXPECT_EQ(saved["recurrence"]["weekdays"], json::array({3}));
  const std::string id = saved["id"];

  const json editing = ok("tasks.editorOpenTask", {id});
  EXPECT_EQ(editing["mode"], "edit");
  EXPECT_EQ(editing["texts"]["submitText"], "Save Changes");
  json changed = editing["view"]["form"];
  // The reopened form gives back the end time saved before.
  EXPECT_EQ(changed["endText"], "2026-03-04T09:15");
  changed["title"] = "Daily standup";
  // Saving with the id updates the task in place, so the store still holds one task.
  const json state = ok("tasks.editorSave", {changed, id});
  ASSERT_EQ(state["tasks"].size(), 1u);
  EXPECT_EQ(state["tasks"][0]["title"], "Daily standup");

  ok("tasks.importIcsTasks",
     json::array({json::array({{{"title", "Ev"}, {"icsUid", "u"}, {"dueDate", "2026-03-01T10:00:00Z"}}})}));
  const auto& all = app.tasks().tasks();
  // isIcsTask picks out the imported event among the tasks.
  const std::string imported = std::find_if(all.begin(), all.end(), tasks::isIcsTask)->id;
  const json event = ok("tasks.editorOpenTask", {imported});
  EXPECT_EQ(event["mode"], "event");
  EXPECT_EQ(event["event"]["eyebrow"], "Imported calendar event");
  // An imported event opens in a mode of its own and cannot be saved over.
  expectRefused({{"tasks.editorSave", {changed, imported}, "read-only"}});
}

TEST_F(TasksMethods, RecordRulesAndTheFocusStoreAreReachable) {
  // The stored context member is read into block, trimmed, with inner runs of spaces collapsed to
  // one.
  EXPECT_EQ(ok("tasks.normalizeStoredTask", {{{"id", "a"},
                                              {"title", "T"},
                                              {"createdAt", "2026-01-01T00:00:00Z"},
                                              {"updatedAt", "2026-01-01T00:00:00Z"},
                                              {"context", " Deep  Work "}}})["block"],
            "Deep Work");
  EXPECT_EQ(ok("tasks.kindInfo", {"todo"})["label"], "Task");
  // Tags are split at commas and trimmed. A repeat that differs only in case is dropped, and the
  // first form is kept.
  EXPECT_EQ(ok("tasks.parseTagList", {"a, A ,b"}), json::array({"a", "b"}));
  EXPECT_EQ(ok("tasks.taskAccent", {{{"id", "a"}, {"critical", true}}})["color"], "#dc2626");

  // With a null last argument the drag intent is focus, and the pointer holds the first two
  // numbers.
  const json dragging = ok("taskFocus.startTaskDrag", {"t1", 10, 20, 1, 2, nullptr});
  EXPECT_EQ(dragging["taskDragIntent"], "focus");
  EXPECT_EQ(dragging["dragPointer"], json({{"x", 10}, {"y", 20}}));
  // Ending the drag clears the pointer-dragging flag.
  EXPECT_EQ(ok("taskFocus.endTaskDrag", json::array())["isPointerDragging"], false);
  EXPECT_EQ(ok("taskFocus.setFocusedTaskId", {"t1"})["focusedTaskId"], "t1");
}

}  // namespace
}  // namespace morrowly::bridge
