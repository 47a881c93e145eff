#include "core/home/focus_timer_texts.h"

namespace morrowly::home {
namespace {

std::string phaseTitle(pomodoro::Phase phase) {
  switch (phase) {
    case pomodoro::Phase::ShortBreak: return "Break";
    case pomodoro::Phase::LongBreak: return "Long break";
    case pomodoro::Phase::Focus: break;
  }
  return "Focus";
}

}  // namespace

TimerSwitch timerSwitch(const pomodoro::PomodoroState& timer) {
  return {pomodoro::timeText(timer.secondsLeft), timer.panelOpen ? "Hide" : "Focus",
          timer.panelOpen ? "Hide focus timer" : "Show focus timer", timer.panelOpen || timer.isRunning};
}

TimerPanel timerPanel(const pomodoro::PomodoroState& timer, std::optional<std::string> openFocusedTitle) {
  TimerPanel panel;
  panel.time = pomodoro::timeText(timer.secondsLeft);
  panel.phaseLine = phaseTitle(timer.phase);
  if (timer.completedFocusSessions > 0)
    panel.phaseLine += " · " + std::to_string(timer.completedFocusSessions) + " today";
  panel.taskTitle = std::move(openFocusedTitle);
  panel.progress = pomodoro::phaseProgress(timer) * 100;
  panel.startPause = timer.isRunning ? "Pause" : "Start";
  return panel;
}

}  // namespace morrowly::home
