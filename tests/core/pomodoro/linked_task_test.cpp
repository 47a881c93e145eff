/*
 * Checks that a follower wired to the pomodoro, task and focus stores keeps the pomodoro's linked
 * task title in step with the focused open task. Each store is built on one set of fake services,
 * so they share the fake storage and event channel. Members are built in declaration order, so the
 * follower comes last, after the stores it is given.
 */
#include <gtest/gtest.h>

#include "core/pomodoro/linked_task.h"
#include "core/tasks/task_document.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::pomodoro;

namespace {

class LinkedTask : public ::testing::Test {
 protected:
  // Adds a task with only a title and returns its id. The id is read from the last task, so this
  // relies on a new task landing at the end of tasks().
  std::string add(const std::string& title) {
    tasks::TaskInput input;
    input.title = title;
    taskStore.addTask(input);
    return taskStore.tasks().back().id;
  }
  // The title the follower wrote into the pomodoro state; nullopt means no task is linked.
  const std::optional<std::string>& linked() const { return pomodoro.state().linkedTaskTitle; }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  tasks::DocumentTaskRows rows{services};
  tasks::TaskStore taskStore{services, settings, rows};
  tasks::TaskFocusStore focus{services.events};
  PomodoroStore pomodoro{services, time::Zone::local()};
  LinkedTaskFollower follower{pomodoro, taskStore, focus};
};

}  // namespace

TEST_F(LinkedTask, TheTitleFollowsTheFocusedOpenTask) {
  const auto report = add("Write report");
  const auto call = add("Call the bank");
  EXPECT_EQ(linked(), std::nullopt);

  focus.setFocusedTaskId(report);
  EXPECT_EQ(linked(), "Write report");

  tasks::TaskInput renamed;
  renamed.title = "Write the report";
  taskStore.updateTask(report, renamed);
  EXPECT_EQ(linked(), "Write the report");

  // A done task no longer counts as open, so the link is cleared even though the focus id still
  // names it.
  taskStore.toggleTask(report);  // done
  EXPECT_EQ(linked(), std::nullopt);

  focus.setFocusedTaskId(call);
  EXPECT_EQ(linked(), "Call the bank");
  taskStore.removeTask(call);
  EXPECT_EQ(linked(), std::nullopt);
  // The cleared link is also written to storage as JSON null, not only held in memory.
  EXPECT_EQ(json::parse(*fake.storage.getItem("morrowly-pomodoro"))["state"]["linkedTaskTitle"], nullptr);
}

TEST_F(LinkedTask, ATitleSetByHandStaysUntilTheFocusOrTheTasksChange) {
  const auto report = add("Write report");
  pomodoro.setLinkedTaskTitle("Deep work");
  // A whole drag gesture of start, move and end is not a focus change, so the hand-set title
  // survives it.
  focus.startTaskDrag(report, {10, 10}, {0, 0}, std::nullopt);
  focus.updateDragPointer({20, 20});
  focus.endTaskDrag();
  EXPECT_EQ(linked(), "Deep work");

  // Any change to the task list makes the follower recompute, and with nothing focused it
  // overwrites the hand-set title with nothing.
  add("Another task");
  EXPECT_EQ(linked(), std::nullopt);
}
