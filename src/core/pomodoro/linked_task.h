#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/pomodoro/pomodoro_store.h"
#include "core/tasks/task_focus.h"
#include "core/tasks/task_store.h"

namespace morrowly::pomodoro {

// Keeps the timer's linked title on the focused task: its title while it exists and is
// open, none otherwise. It acts only when the focused task or the task list changes, so a
// title set by hand stays until one of them does.
class LinkedTaskFollower {
 public:
  LinkedTaskFollower(PomodoroStore& pomodoro, tasks::TaskStore& tasks, tasks::TaskFocusStore& focus);
  ~LinkedTaskFollower();
  LinkedTaskFollower(const LinkedTaskFollower&) = delete;
  LinkedTaskFollower& operator=(const LinkedTaskFollower&) = delete;

 private:
  void follow();

  PomodoroStore& pomodoro_;
  tasks::TaskStore& tasks_;
  tasks::TaskFocusStore& focus_;
  state::ChangeNotifier::ListenerId tasksListener_ = 0;
  state::ChangeNotifier::ListenerId focusListener_ = 0;
  std::optional<std::string> focusedTaskId_;
};

}  // namespace morrowly::pomodoro
