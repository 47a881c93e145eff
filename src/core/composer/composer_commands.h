#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/composer/composer_when.h"
#include "core/state/settings_store.h"
#include "core/tasks/task.h"

namespace morrowly::composer {

enum class Tone { Error, Success, Neutral };
std::string_view toneName(Tone tone);

// What the command bar tells the user after a submit.
struct ResultMessage {
  Tone tone = Tone::Neutral;
  std::string text;
  bool operator==(const ResultMessage&) const = default;
};

// What a "/" command may read and change.
struct CommandContext {
  const std::vector<tasks::Task>& tasks;
  time::LocalDate calendarDay;
  state::SettingsStore& settings;  // the category records
  std::function<void(const std::string& id)> toggleTask;
  std::function<void(const std::string& id)> removeTask;
  std::function<void(std::optional<std::string> id)> setFocusedTaskId;
  std::function<void(std::optional<std::string> title)> setLinkedTaskTitle;
};

struct CommandOutcome {
  ResultMessage message;
  bool clearLine = false;
  std::optional<time::LocalDate> calendarDay;  // the day to show; the calendar opens on it
  std::optional<std::string> navigateTo;       // a route to open, as "/pomodoro"
};

// Runs a line that begins with "/".
CommandOutcome runCommand(std::string_view line, CommandContext& context, const ComposerEnv& env);

// "Commands: /create <name>, ..." as /help shows it.
std::string commandHelpText();

// The palette new categories take their colours from, in turn.
inline constexpr std::string_view kCategoryPalette[] = {"#6366f1", "#ec4899", "#f59e0b", "#10b981", "#3b82f6",
                                                        "#8b5cf6", "#f97316", "#14b8a6", "#ef4444", "#84cc16"};

}  // namespace morrowly::composer
