#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/composer/composer_commands.h"
#include "core/pomodoro/pomodoro_store.h"
#include "core/state/settings_store.h"
#include "core/tasks/task_focus.h"
#include "core/tasks/task_store.h"

namespace morrowly::composer {

// "calendar" while the calendar is shown (a task without a due lands on the calendar's
// day), "task" everywhere else.
enum class ComposerMode { Task, Calendar };
std::optional<ComposerMode> composerModeFromName(std::string_view name);

// The stores a submitted line may change.
struct ComposerStores {
  tasks::TaskStore& tasks;
  tasks::TaskFocusStore& focus;
  pomodoro::PomodoroStore& pomodoro;
  state::SettingsStore& settings;
};

struct SubmitOutcome {
  ResultMessage message;
  bool clearLine = false;
  std::vector<std::string> changed;            // the stores that changed: "tasks", "settings", ...
  std::optional<time::LocalDate> calendarDay;  // the calendar opens on this day
  std::optional<std::string> navigateTo;
};

// Runs a "/" command, or adds the line as a task.
SubmitOutcome submitComposerLine(std::string_view line, ComposerMode mode, time::LocalDate calendarDay,
                                 ComposerStores& stores, const ComposerEnv& env);

}  // namespace morrowly::composer
