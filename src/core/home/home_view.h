#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/home/home_context.h"
#include "core/pomodoro/pomodoro_state.h"

namespace morrowly::home {

// Everything the home screen draws, as plain data with every text made:
//  {mode, heading, timeRange, focusModeSwitch: [...], criticalReminder, focusCard, focusTimer, date}
// `blockTasks` is `homeBlockTasks(context)`, made once by the caller for the choice of
// focus too; `focusedTaskId` is the focus after that choice has been applied.
nlohmann::json homeView(const HomeContext& context, const std::vector<tasks::Task>& blockTasks,
                        const std::optional<std::string>& focusedTaskId, const pomodoro::PomodoroState& timer);

}  // namespace morrowly::home
