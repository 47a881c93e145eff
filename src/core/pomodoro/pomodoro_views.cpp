/*
 * Turns a pomodoro state into the texts and flags the full timer page and the floating widget
 * show. Small helpers derive the minutes gone and left, the round heading and the session count,
 * and both view builders collect them into one JSON object each. The widget view also decides from
 * the route and the panel flag whether the widget is hidden.
 */
#include "core/pomodoro/pomodoro_views.h"

#include <algorithm>
#include <cmath>

namespace morrowly::pomodoro {

using nlohmann::json;

namespace {

// Clamped at 0 so stored seconds above the phase length never give negative minutes; with focus at
// 1500 and 1441 left, 59 seconds are gone.
int secondsGone(const PomodoroState& state) { return std::max(phaseLength(state.phase) - state.secondsLeft, 0); }

// The labels are fixed English words, so an ASCII upper case is all they need.
std::string capitals(std::string_view text) {
  std::string out(text);
  // Only 'a' to 'z' change, so "Long break" becomes "LONG BREAK" and any other byte passes through
  // unchanged.
  std::ranges::transform(out, out.begin(), [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return out;
}

// An empty title counts as no title, so both views fall back as if none were linked.
bool hasTitle(const PomodoroState& state) { return state.linkedTaskTitle && !state.linkedTaskTitle->empty(); }

}  // namespace

std::string_view pageLabel(Phase phase) {
  // Any value the cases do not return for, Focus included, falls to the "Focus" after the switch.
  switch (phase) {
    case Phase::ShortBreak: return "Short Break";
    case Phase::LongBreak: return "Long Break";
    case Phase::Focus: break;
  }
  return "Focus";
}

std::string_view shortLabel(Phase phase) {
  switch (phase) {
    case Phase::ShortBreak: return "Break";
    case Phase::LongBreak: return "Long break";
    case Phase::Focus: break;
  }
  return "Focus";
}

std::string pageHeading(const PomodoroState& state) {
  std::string heading(pageLabel(state.phase));
  // The round shown is the one under way: with 2 focus sessions completed the heading reads "Focus
  // · Round 3".
  if (state.phase == Phase::Focus) heading += " · Round " + std::to_string(state.completedFocusSessions + 1);
  return heading;
}

// Integer division rounds down, so 59 seconds gone reads "0 min in".
std::string minutesInText(const PomodoroState& state) { return std::to_string(secondsGone(state) / 60) + " min in"; }

std::string minutesLeftText(const PomodoroState& state) {
  // Adding 59 rounds up: 1441 seconds left gives 25, 1 second gives 1, and 0 or a negative value
  // gives 0.
  return std::to_string((std::max(state.secondsLeft, 0) + 59) / 60) + " min left";
}

std::string sessionsTodayText(int count) {
  return std::to_string(count) + (count == 1 ? " focus session" : " focus sessions") + " today";
}

bool widgetHidden(const PomodoroState& state, std::string_view route) {
  // "/pomodoro/" is the same page as "/pomodoro".
  if (route.size() > 1 && route.ends_with('/')) route.remove_suffix(1);
  // The home route hides the widget only while `panelOpen` is set; every other route shows it.
  return route == "/pomodoro" || (route == "/" && state.panelOpen);
}

json pageView(const PomodoroState& state) {
  const std::string time = timeText(state.secondsLeft);
  json cells = json::array();
  // One cell per character of the time text, so "25:00" gives five cells with the colon's `digit`
  // false.
  for (const char c : time) cells.push_back({{"char", std::string(1, c)}, {"digit", c >= '0' && c <= '9'}});
  // Progress here stays a fraction of a percent, while the widget view rounds it to a whole
  // number.
  return {{"phase", phaseName(state.phase)},
          {"heading", pageHeading(state)},
          {"time", time},
          {"timeCells", std::move(cells)},
          {"progress", phaseProgress(state) * 100},
          {"minutesIn", minutesInText(state)},
          {"minutesLeft", minutesLeftText(state)},
          {"taskLine", hasTitle(state) ? *state.linkedTaskTitle : "No task linked"},
          {"linked", hasTitle(state)},
          {"buttons",
           {{"reset", "Reset timer"},
            {"startPause", state.isRunning ? "Pause timer" : "Start timer"},
            {"skip", "Skip to next phase"}}},
          {"running", state.isRunning}};
}

json widgetView(const PomodoroState& state, std::string_view route) {
  const std::string_view label = shortLabel(state.phase);
  return {{"hidden", widgetHidden(state, route)},
          {"expanded", state.dockExpanded},
          {"phase", phaseName(state.phase)},
          {"shortLabel", label},
          {"shortLabelCaps", capitals(label)},
          {"time", timeText(state.secondsLeft)},
          {"running", state.isRunning},
          {"taskTitle", hasTitle(state) ? json(*state.linkedTaskTitle) : json()},
          {"sessionsText", sessionsTodayText(state.completedFocusSessions)},
          {"progress", std::lround(phaseProgress(state) * 100)},
          {"buttons", {{"startPause", state.isRunning ? "Pause" : "Start"}, {"reset", "Reset"}, {"skip", "Skip"}}},
          {"collapseLabel", "Collapse timer"}};
}

}  // namespace morrowly::pomodoro
