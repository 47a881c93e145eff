/*
 * Tests TaskFocusStore, which holds drag and focus state and records each change as an event in
 * the sink it was built with. One sequence starts a drag, moves the pointer, ends the drag, starts
 * a second drag and sets a focus twice, and checks both the state and the number of events.
 */
#include <gtest/gtest.h>

#include "core/tasks/task_focus.h"
#include "support/fakes.h"

using namespace morrowly;
using namespace morrowly::tasks;

TEST(TaskFocusStore, ADragCarriesItsIntentAndEndsKeepingThePositions) {
  fakes::RecordingEvents events;
  TaskFocusStore focus(events);
  EXPECT_EQ(focus.state(), TaskFocusState{});

  // With no intent given, the drag intent defaults to Focus.
  focus.startTaskDrag("t1", {10, 20}, {3, 4}, std::nullopt);
  EXPECT_EQ(focus.state().taskDragIntent, DragIntent::Focus);
  EXPECT_TRUE(focus.state().isPointerDragging);
  focus.updateDragPointer({15, 25});
  focus.endTaskDrag();
  // Ending the drag clears the first three fields and the dragging flag, but keeps the last
  // pointer {15, 25} and the {3, 4} passed at the start.
  const TaskFocusState expected{std::nullopt, std::nullopt, std::nullopt, false, {15, 25}, {3, 4}};
  EXPECT_EQ(focus.state(), expected);

  focus.startTaskDrag("t2", {0, 0}, {0, 0}, DragIntent::Schedule);
  EXPECT_EQ(toJson(focus.state())["taskDragIntent"], "schedule");
  focus.setFocusedTaskId("t2");
  focus.setFocusedTaskId("t2");  // no change, no event
  // Five events: the two drag starts, the pointer update, the drag end and the first focus change.
  // The repeated focus adds none, and the last event's revision 5 matches that count.
  EXPECT_EQ(events.events.size(), 5u);
  EXPECT_EQ(events.events.back().second, nlohmann::json({{"store", "taskFocus"}, {"revision", 5}}));
}
