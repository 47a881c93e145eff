/*
 * Turns the pomodoro state into the texts of the focus card's timer pill and of its open panel.
 * Both read the same secondsLeft through timeText, so the pill and the panel show the same time.
 */
#include "core/home/focus_timer_texts.h"

#include "core/pomodoro/pomodoro_views.h"

namespace morrowly::home {

TimerSwitch timerSwitch(const pomodoro::PomodoroState& timer) {
  // The pill is highlighted while the panel is open or the timer runs, so a running timer stands
  // out even with the panel closed.
  return {pomodoro::timeText(timer.secondsLeft), timer.panelOpen ? "Hide" : "Focus",
          timer.panelOpen ? "Hide focus timer" : "Show focus timer", timer.panelOpen || timer.isRunning};
}

TimerPanel timerPanel(const pomodoro::PomodoroState& timer, std::optional<std::string> openFocusedTitle) {
  TimerPanel panel;
  panel.time = pomodoro::timeText(timer.secondsLeft);
  panel.phaseLine = pomodoro::shortLabel(timer.phase);
  if (timer.completedFocusSessions > 0)
    panel.phaseLine += " · " + std::to_string(timer.completedFocusSessions) + " today";
  panel.taskTitle = std::move(openFocusedTitle);
  // phaseProgress gives a fraction from 0 to 1; for example, 0.4 becomes 40 here.
  panel.progress = pomodoro::phaseProgress(timer) * 100;
  panel.startPause = timer.isRunning ? "Pause" : "Start";
  return panel;
}

}  // namespace morrowly::home
