#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/time/local_time.h"

namespace morrowly::pomodoro {

enum class Phase { Focus, ShortBreak, LongBreak };

std::string_view phaseName(Phase phase);  // "focus", "shortBreak", "longBreak"
std::optional<Phase> parsePhase(std::string_view name);
int phaseLength(Phase phase);  // seconds: 1500, 300, 900

// Every fourth completed focus session is followed by the long break.
inline constexpr int kLongBreakInterval = 4;

struct PomodoroState {
  Phase phase = Phase::Focus;
  int secondsLeft = 1500;
  bool isRunning = false;
  int completedFocusSessions = 0;
  std::string lastActiveDay;  // the local day the count belongs to, "Mon Dec 14 2026"
  std::optional<std::string> linkedTaskTitle;
  // Screen flags, not kept across launches.
  bool panelOpen = false;
  bool dockExpanded = false;

  bool operator==(const PomodoroState&) const = default;
};

// The day as the stored count names it: English weekday and month, two-digit day, year.
std::string dayText(time::LocalDate date);

PomodoroState freshPomodoro(time::LocalDate today);

nlohmann::json toJson(const PomodoroState& state);
// The fields kept across launches.
nlohmann::json persistedFields(const PomodoroState& state);
// The stored fields laid over the fresh state one by one; a field of the wrong kind or out
// of range keeps the fresh value, and the seconds left are held within the phase's length.
PomodoroState mergePersisted(const nlohmann::json& persisted, PomodoroState fresh);

// The rules of the timer, as pure steps.
// A new day resets the count; the phase and the seconds left carry on.
void checkDayReset(PomodoroState& state, time::LocalDate today);
// Stops the timer and moves to the next phase, counting a focus phase as completed.
void endPhase(PomodoroState& state);
// One second of time: the day check, then a running timer counts down, ending its phase
// on the tick that would show 0:00.
void tick(PomodoroState& state, time::LocalDate today);

// "25:00", "0:59".
std::string timeText(int seconds);
// 0 at the start of the phase, 1 at its end.
double phaseProgress(const PomodoroState& state);

}  // namespace morrowly::pomodoro
