#pragma once

#include <optional>
#include <string>

#include "core/pomodoro/pomodoro_state.h"

namespace morrowly::home {

// The pill in the focus card's header that opens the timer's panel.
struct TimerSwitch {
  std::string time;   // "25:00"
  std::string word;   // "Focus", or "Hide" while the panel is open
  std::string label;  // "Show focus timer" / "Hide focus timer"
  bool highlighted = false;
};
TimerSwitch timerSwitch(const pomodoro::PomodoroState& timer);

// The panel laid over the card while it is open.
struct TimerPanel {
  std::string time;
  std::string phaseLine;  // "Focus", "Break" or "Long break", with " · 2 today" once sessions are done
  std::optional<std::string> taskTitle;
  double progress = 0;     // 0..100 of the phase elapsed
  std::string startPause;  // "Start" or "Pause"
};
// `openFocusedTitle`: the title of the focused task when it is not done.
TimerPanel timerPanel(const pomodoro::PomodoroState& timer, std::optional<std::string> openFocusedTitle);

}  // namespace morrowly::home
