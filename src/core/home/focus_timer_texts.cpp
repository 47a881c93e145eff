#include "core/home/focus_timer_texts.h"

namespace morrowly::home {
namespace {

std::string phaseTitle(Phase phase) {
  switch (phase) {
    case Phase::ShortBreak: return "Break";
    case Phase::LongBreak: return "Long break";
    case Phase::Focus: break;
  }
  return "Focus";
}

}  // namespace

TimerSwitch timerSwitch(const PomodoroState& timer) {
  return {timeText(timer.secondsLeft), timer.panelOpen ? "Hide" : "Focus",
          timer.panelOpen ? "Hide focus timer" : "Show focus timer", timer.panelOpen || timer.isRunning};
}

TimerPanel timerPanel(const PomodoroState& timer, std::optional<std::string> openFocusedTitle) {
  TimerPanel panel;
  panel.time = timeText(timer.secondsLeft);
  panel.phaseLine = phaseTitle(timer.phase);
  if (timer.completedFocusSessions > 0) panel.phaseLine += " · " + std::to_string(timer.completedFocusSessions) + " today";
  panel.taskTitle = std::move(openFocusedTitle);
  panel.progress = phaseProgress(timer) * 100;
  panel.startPause = timer.isRunning ? "Pause" : "Start";
  return panel;
}

}  // namespace morrowly::home
