/*
 * Follows the task store and the focus store. When the task list changes, or the focused id
 * actually changes, it writes the focused task's title into the pomodoro store as its linked
 * title, if the task exists and is open. The id is cached so that focus notifications keeping the
 * same id do nothing. The listeners capture this, so the destructor removes them.
 */
#include "core/pomodoro/linked_task.h"

namespace morrowly::pomodoro {

LinkedTaskFollower::LinkedTaskFollower(PomodoroStore& pomodoro, tasks::TaskStore& tasks, tasks::TaskFocusStore& focus)
    : pomodoro_(pomodoro), tasks_(tasks), focus_(focus), focusedTaskId_(focus.state().focusedTaskId) {
  tasksListener_ = tasks_.changes().listen([this] { follow(); });
  focusListener_ = focus_.changes().listen([this] {
    // Drags change the focus store too; only a new focused task matters here.
    if (focus_.state().focusedTaskId == focusedTaskId_) return;
    focusedTaskId_ = focus_.state().focusedTaskId;
    follow();
  });
}

LinkedTaskFollower::~LinkedTaskFollower() {
  tasks_.changes().unlisten(tasksListener_);
  focus_.changes().unlisten(focusListener_);
}

void LinkedTaskFollower::follow() {
  // No focus, or no task found for the id, clears the linked title.
  const tasks::Task* task = focusedTaskId_ ? tasks_.findTask(*focusedTaskId_) : nullptr;
  pomodoro_.setLinkedTaskTitle(task && !task->done ? std::optional<std::string>(task->title) : std::nullopt);
}

}  // namespace morrowly::pomodoro
