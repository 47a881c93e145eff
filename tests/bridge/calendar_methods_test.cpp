/*
 * Tests the calendar methods: views and navigation, grid drags that carry or name a task, the task
 * sheet, card and date picker, drops onto the grid, and the wording of refusals. Helpers turn a
 * March 2026 day and time in the fake zone into an Instant or ISO text. `addTask` returns the new
 * task's id from the state the add answers with, and `stored` reads a task's stored JSON for
 * comparison.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "core/tasks/task_normalize.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Tuesday 3 March 2026, 12:00 local.
class CalendarMethods : public testing::BridgeTest {
 protected:
  CalendarMethods() { fakes.clock.set(local(3, 12, 0)); }

  std::string iso(int day, int hour, int minute) const { return time::toIso(local(day, hour, minute)); }
  time::Instant local(int day, int hour, int minute) const {
    return fakes.zone.toInstant(time::atTime({2026, 3, day}, hour, minute), time::Choose::Earliest);
  }
  // Each task lasts one hour. The new task is the last one in the returned list.
  std::string addTask(const std::string& title, int day, int hour) {
    return ok("tasks.addTask",
              {{{"title", title}, {"dueDate", iso(day, hour, 0)}, {"endDate", iso(day, hour + 1, 0)}}})["tasks"]
        .back()["id"];
  }
  // Dereferences findTask, so it is only used with ids of tasks that exist.
  json stored(const std::string& id) { return tasks::toStoredJson(*app.tasks().findTask(id)); }
};

TEST_F(CalendarMethods, ThePageDrawsTheAddressedDayAndStepsFromIt) {
  // The week holding Wednesday 4 March runs from Monday 2 to Sunday 8 March, so weeks start on
  // Monday.
  const json week = ok("calendar.view", {"week", "2026-03-04"});
  EXPECT_EQ(week["day"], "2026-03-04");
  EXPECT_EQ(week["firstDay"], "2026-03-02");
  EXPECT_EQ(week["lastDay"], "2026-03-08");
  // An unreadable day falls back to today, 3 March.
  EXPECT_EQ(ok("calendar.view", {"day", "not a day"})["day"], "2026-03-03");
  // With no day given, a custom view of 4 days covers 3, 4, 5 and 6 March.
  EXPECT_EQ(ok("calendar.view", {"custom", nullptr, 4})["lastDay"], "2026-03-06");

  // next moves a week by 7 days, previous moves a day by 1, and today ignores the given day.
  EXPECT_EQ(ok("calendar.navigate", {"week", "2026-03-04", "next"}), "2026-03-11");
  EXPECT_EQ(ok("calendar.navigate", {"day", "2026-03-04", "previous"}), "2026-03-03");
  EXPECT_EQ(ok("calendar.navigate", {"month", "2026-05-20", "today"}), "2026-03-03");
  EXPECT_EQ(ok("calendar.readDayCount", {"12"}), 12);
}

TEST_F(CalendarMethods, ADragCommittedThroughTheTableMovesTheTask) {
  const std::string id = addTask("Standup", 3, 9);
  // The task sits at 9:00 on the 3rd, so the drag starts at minute 540 of that day.
  const json start = ok("calendar.beginGridDrag", {"move", {{"task", stored(id)}}});
  ASSERT_TRUE(start.is_object());
  EXPECT_EQ(start["target"], json({{"day", "2026-03-03"}, {"minuteOfDay", 540}}));

  const json target = {{"day", "2026-03-04"}, {"minuteOfDay", 600}};
  EXPECT_EQ(ok("calendar.dragPreview", {start["drag"], target})["startText"], "10:00 AM");
  // The commit moves the due and end times together, so the one-hour length is kept: 10:00 to
  // 11:00 on the 4th.
  const json schedule = ok("calendar.commitGridDrag", {start["drag"], target});
  EXPECT_EQ(schedule["dueDate"], iso(4, 10, 0));
  EXPECT_EQ(stored(id)["dueDate"], iso(4, 10, 0));
  EXPECT_EQ(stored(id)["endDate"], iso(4, 11, 0));
}

TEST_F(CalendarMethods, ADragMayNameAStoredTaskInsteadOfCarryingIt) {
  const std::string id = addTask("Standup", 3, 9);
  const json carried = ok("calendar.beginGridDrag", {"resize-end", {{"task", stored(id)}}});
  // Naming the id gives the same drag as carrying the stored JSON. A displayDueDate moves the
  // start target to the 5th at minute 540.
  EXPECT_EQ(ok("calendar.beginGridDrag", {"resize-end", {{"taskId", id}}}), carried);
  EXPECT_EQ(ok("calendar.beginGridDrag", {"move", {{"taskId", id}, {"displayDueDate", iso(5, 9, 0)}}})["target"],
            json({{"day", "2026-03-05"}, {"minuteOfDay", 540}}));
  expectRefused({{"calendar.beginGridDrag", {"move", {{"taskId", "gone"}}}, "(row).taskId must be the id of a stored"},
                 {"calendar.beginGridDrag", {"move", {{"taskId", 7}}}, "(row).taskId must be text"}});
}

TEST_F(CalendarMethods, SheetCardAndPickerAnswerForStoredTasksAndNullForGoneOnes) {
  const std::string id = addTask("Standup", 3, 9);
  const json sheet = ok("calendar.taskSheet", {id});
  EXPECT_EQ(sheet["title"], "Standup");
  EXPECT_EQ(sheet["lines"], json({"Type: Task"}));
  EXPECT_EQ(sheet["description"], nullptr);
  // The metadata is the task's stored JSON as text.
  EXPECT_EQ(json::parse(sheet["metadata"].get<std::string>()), stored(id));
  EXPECT_EQ(ok("taskFocus.carriedCard", {id})["priorityText"], "NO PRIORITY");
  // Once the task is gone, both answers are null rather than errors.
  ok("tasks.removeTask", {id});
  EXPECT_EQ(ok("calendar.taskSheet", {id}), nullptr);
  EXPECT_EQ(ok("taskFocus.carriedCard", {id}), nullptr);

  // The month shown follows the selected day, else today.
  EXPECT_EQ(ok("calendar.datePicker", json::array())["title"], "March 2026");
  const json picker = ok("calendar.datePicker", {nullptr, "2026-05-20"});
  EXPECT_EQ(picker["title"], "May 2026");
  // May 2026 is drawn from Monday 27 April, which is outside the month and is neither today nor
  // selected.
  EXPECT_EQ(
      picker["days"][0],
      json({{"day", "2026-04-27"}, {"dayNumber", 27}, {"inMonth", false}, {"isToday", false}, {"isSelected", false}}));
  // The shown-month day wins over the selected day, so the previous month is December 2025.
  EXPECT_EQ(ok("calendar.datePicker", {"2026-01-05", "2026-05-20"})["previousMonth"], "2025-12-01");
  expectRefused({{"calendar.datePicker", {"May"}, "argument 1 (shown month day) must be a day as YYYY-MM-DD"},
                 {"calendar.taskSheet", {5}, "argument 1 (task id) must be text"}});
}

TEST_F(CalendarMethods, ADroppedTaskIsScheduledButAnImportedOneIsLeftAsItIs) {
  const std::string id = addTask("Write", 3, 9);
  // The icsUid marks this task as imported.
  ok("tasks.importIcsTasks", {{{{"title", "Lecture"}, {"icsUid", "u1"}, {"dueDate", iso(3, 14, 0)}}}});
  const std::string imported = app.tasks().tasks().back().id;
  const json timed = {{"kind", "timed"}, {"dayIso", "2026-03-05"}, {"minuteOfDay", 480}};

  EXPECT_EQ(ok("calendar.dropTask", {id, timed})["dueDate"], iso(5, 8, 0));
  EXPECT_EQ(stored(id)["dueDate"], iso(5, 8, 0));
  const json before = stored(imported);
  // A drop onto an imported task answers null and leaves it unchanged. An unknown id also answers
  // null, not an error.
  EXPECT_EQ(ok("calendar.dropTask", {imported, timed}), nullptr);
  EXPECT_EQ(ok("calendar.dropTask", {"no-such-task", timed}), nullptr);
  EXPECT_EQ(stored(imported), before);
}

TEST_F(CalendarMethods, BadParamsGetAClearMessageAndChangeNothing) {
  const std::string id = addTask("Keep", 3, 9);
  const json task = stored(id);
  expectRefused({
      {"calendar.view", {"year"}, "argument 1 (view) must be one of \"month\""},
      {"calendar.view", {"week", "2026-03-02", "seven"}, "argument 3 (custom day count) must be a number"},
      {"calendar.navigate", {"week", "2026-03-02", "sideways"}, "argument 3 (move) must be \"previous\", \"next\""},
      {"calendar.occurrencesForTask",
       {task, "2026-03-01", "March"},
       "argument 3 (last day) must be a day as YYYY-MM-DD"},
      {"calendar.occurrencesByDay",
       {{task, 5}, "2026-03-01", "2026-03-31"},
       "argument 1 (tasks) element must be an object"},
      {"calendar.isAllDayTime", {"2026-03-02 09:00"}, "argument 1 (time point) must be ISO 8601"},
      {"calendar.beginGridDrag", {"drag", {{"task", task}}}, "argument 1 (drag kind) must be \"move\""},
      {"calendar.timedRange",
       {{{"task", {{"id", "a"}}}}},
       "argument 1 (row).displayDueDate must be given when the task"},
      {"calendar.layoutTimedRows", {{1}}, "argument 1 (rows of one day) element must be an object"},
      {"calendar.dragPreview", {{{"kind", "move"}}, {{"day", "2026-03-02"}}}, "argument 1 (drag).taskId must be text"},
      {"calendar.commitGridDrag",
       {{{"kind", "move"}, {"taskId", id}}, {{"day", "2026-03-02"}, {"minuteOfDay", 60}}},
       "argument 1 (drag).baseDueDate"},
      {"calendar.dropTask",
       {id, {{"kind", "timed"}, {"dayIso", "2026-03-02"}}},
       "argument 2 (drop target).minuteOfDay"},
      {"calendar.selectionPreview",
       {{{"dayIso", "2026-03-02"}, {"startMinuteOfDay", 540}}},
       "(selection).endMinuteOfDay"},
      {"calendar.finishSelection",
       {{{"dayIso", "2026-03-02"}, {"startMinuteOfDay", 540}, {"endMinuteOfDay", 600}}, {{"x", 1}}},
       "argument 2 (release point) must be an object with the numbers x and y"},
      {"calendar.popoverAnchor", {{{"x", 1}, {"y", 2}}, "big"}, "argument 2 (window size) must be an object or null"},
      {"calendar.quickAddSummary", {"2026-03-02T09:00:00Z"}, "argument 2 (end) must be given"},
      {"calendar.formatMinuteOfDay", {"9:30"}, "argument 1 (minute) must be a number"},
  });
  EXPECT_EQ(stored(id), task);
}

}  // namespace
}  // namespace morrowly::bridge
