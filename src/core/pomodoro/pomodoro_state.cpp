/*
 * Holds the pomodoro timer's rules: phase names and lengths, the per-day session count, JSON
 * persistence and the per-second tick. The state is a plain struct passed in. tick first resets
 * the count on a new day, then counts down. endPhase moves focus to a short or long break, and any
 * break back to focus. mergePersisted lays saved fields over a given state and skips any of the
 * wrong type.
 */
#include "core/pomodoro/pomodoro_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace morrowly::pomodoro {

using nlohmann::json;

namespace {

// Far beyond any day's sessions; only keeps a corrupted count from overflowing.
constexpr int kMaxSessions = 1'000'000;

// Indexed by the Phase value, so this order must follow the enum's declaration for phaseName and
// parsePhase to agree.
constexpr std::array<std::string_view, 3> kPhaseNames = {"focus", "shortBreak", "longBreak"};

// A finite JSON number rounded down and held within the range, else nothing.
std::optional<int> wholeNumber(const json& value, int min, int max) {
  if (!value.is_number()) return std::nullopt;
  // Example: 42.9 floors to 42, which stays 42 within 1..1500, while 0 clamps up to 1.
  const double number = std::floor(value.get<double>());
  // Catches infinite and NaN values before the cast to int.
  if (!std::isfinite(number)) return std::nullopt;
  return static_cast<int>(std::clamp(number, static_cast<double>(min), static_cast<double>(max)));
}

}  // namespace

std::string_view phaseName(Phase phase) { return kPhaseNames[static_cast<std::size_t>(phase)]; }

std::optional<Phase> parsePhase(std::string_view name) {
  for (std::size_t i = 0; i < kPhaseNames.size(); ++i) {
    if (kPhaseNames[i] == name) return static_cast<Phase>(i);
  }
  return std::nullopt;
}

// In seconds: 25, 5 and 15 minutes.
int phaseLength(Phase phase) {
  switch (phase) {
    case Phase::Focus: return 1500;
    case Phase::ShortBreak: return 300;
    case Phase::LongBreak: return 900;
  }
  // Reached only for a value outside the three enumerators; it falls back to the focus length.
  return 1500;
}

// The day key that checkDayReset compares: an English weekday and month abbreviation, a two-digit
// day and a four-digit year.
std::string dayText(time::LocalDate date) {
  static constexpr std::array<const char*, 7> kWeekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[32];
  std::snprintf(text, sizeof text, "%s %s %02d %04d", kWeekdays[time::isoWeekday(date) - 1], kMonths[date.month - 1],
                date.day, date.year);
  return text;
}

PomodoroState freshPomodoro(time::LocalDate today) {
  PomodoroState state;
  state.lastActiveDay = dayText(today);
  return state;
}

json toJson(const PomodoroState& state) {
  // Adds the UI flags panelOpen and dockExpanded, which mergePersisted never reads back.
  json out = persistedFields(state);
  out["panelOpen"] = state.panelOpen;
  out["dockExpanded"] = state.dockExpanded;
  return out;
}

json persistedFields(const PomodoroState& state) {
  return {{"phase", phaseName(state.phase)},
          {"secondsLeft", state.secondsLeft},
          {"isRunning", state.isRunning},
          {"completedFocusSessions", state.completedFocusSessions},
          {"lastActiveDay", state.lastActiveDay},
          {"linkedTaskTitle", state.linkedTaskTitle ? json(*state.linkedTaskTitle) : json()}};
}

PomodoroState mergePersisted(const json& persisted, PomodoroState state) {
  if (!persisted.is_object()) return state;
  // A missing key becomes JSON null, which every check below rejects, so that field keeps its
  // value.
  const auto member = [&](const char* key) { return persisted.contains(key) ? persisted.at(key) : json(); };
  if (const auto phase = member("phase"); phase.is_string()) {
    state.phase = parsePhase(phase.get<std::string>()).value_or(state.phase);
    // A saved phase resets secondsLeft to its full length before the saved seconds apply. An
    // unknown name keeps the old phase but still resets the seconds.
    state.secondsLeft = phaseLength(state.phase);
  }
  // Clamped to the length of the phase now set. For example, a saved 1200 in a short break becomes
  // 300.
  if (const auto seconds = wholeNumber(member("secondsLeft"), 1, phaseLength(state.phase)))
    state.secondsLeft = *seconds;
  if (const auto running = member("isRunning"); running.is_boolean()) state.isRunning = running.get<bool>();
  if (const auto count = wholeNumber(member("completedFocusSessions"), 0, kMaxSessions))
    state.completedFocusSessions = *count;
  if (const auto day = member("lastActiveDay"); day.is_string()) state.lastActiveDay = day.get<std::string>();
  if (const auto title = member("linkedTaskTitle"); title.is_string()) state.linkedTaskTitle = title.get<std::string>();
  return state;
}

void checkDayReset(PomodoroState& state, time::LocalDate today) {
  const auto text = dayText(today);
  // Only a change of the day key clears the count, so ticks within one day keep it.
  if (state.lastActiveDay == text) return;
  state.completedFocusSessions = 0;
  state.lastActiveDay = text;
}

void endPhase(PomodoroState& state) {
  // Every phase end stops the timer, so the next phase waits to be started.
  state.isRunning = false;
  if (state.phase == Phase::Focus) {
    ++state.completedFocusSessions;
    // Every kLongBreakInterval-th finished focus session earns a long break, and the others a
    // short one.
    state.phase = state.completedFocusSessions % kLongBreakInterval == 0 ? Phase::LongBreak : Phase::ShortBreak;
  } else {
    state.phase = Phase::Focus;
  }
  state.secondsLeft = phaseLength(state.phase);
}

void tick(PomodoroState& state, time::LocalDate today) {
  checkDayReset(state, today);
  if (!state.isRunning) return;
  // At 1 second the tick ends the phase instead of showing 0.
  if (state.secondsLeft > 1) {
    --state.secondsLeft;
  } else {
    endPhase(state);
  }
}

std::string timeText(int seconds) {
  // Negative seconds show as 0:00; 1500 gives "25:00" and 65 gives "1:05".
  seconds = std::max(seconds, 0);
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  return text;
}

double phaseProgress(const PomodoroState& state) {
  // Example: 1200 of 1500 seconds left gives 0.2. The clamp turns a secondsLeft above the length
  // into 0.
  return std::clamp(1.0 - static_cast<double>(state.secondsLeft) / phaseLength(state.phase), 0.0, 1.0);
}

}  // namespace morrowly::pomodoro
