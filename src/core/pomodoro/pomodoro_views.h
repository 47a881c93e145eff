#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/pomodoro/pomodoro_state.h"

namespace morrowly::pomodoro {

// "Focus", "Short Break", "Long Break": the full page's names of the phases.
std::string_view pageLabel(Phase phase);
// "Focus", "Break", "Long break": the widget's and the home panel's.
std::string_view shortLabel(Phase phase);

// "Focus · Round 3" during focus (the round under way), the page label during a break.
std::string pageHeading(const PomodoroState& state);
// Whole minutes of the phase gone by, rounded down: "0 min in".
std::string minutesInText(const PomodoroState& state);
// Minutes still to go, rounded up, so the last seconds read "1 min left".
std::string minutesLeftText(const PomodoroState& state);
// "1 focus session today", "2 focus sessions today".
std::string sessionsTodayText(int count);
// The floating widget stays away from the page that shows the timer in full, and from
// the home screen while its own timer panel is open there.
bool widgetHidden(const PomodoroState& state, std::string_view route);

// The page at "/pomodoro", every text made:
//  {phase, heading, time, timeCells [{char, digit}], progress 0..100, minutesIn, minutesLeft,
//   taskLine, linked, buttons {reset, startPause, skip}, running}
nlohmann::json pageView(const PomodoroState& state);
// The floating widget on `route`:
//  {hidden, expanded, phase, shortLabel, shortLabelCaps, time, running, taskTitle,
//   sessionsText, progress (whole percent), buttons {startPause, reset, skip}, collapseLabel}
nlohmann::json widgetView(const PomodoroState& state, std::string_view route);

}  // namespace morrowly::pomodoro
