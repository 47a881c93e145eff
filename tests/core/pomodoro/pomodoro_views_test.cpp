/*
 * Covers the builders that turn a PomodoroState into text and JSON for the full page and for the
 * floating widget. Each test builds a state with the at helper on a fixed day, sets the few fields
 * it needs, and checks either one text function or a whole view document. The two views share the
 * time text and phase, but they differ in labels and progress scale. Only the widget can be hidden
 * by the route and the home panel.
 */
#include <gtest/gtest.h>

#include "core/pomodoro/pomodoro_views.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::pomodoro;

namespace {
// A stopped state with the given phase, seconds left and count of finished sessions.
PomodoroState at(Phase phase, int secondsLeft, int count = 0) {
  PomodoroState s = freshPomodoro({2026, 12, 14});
  s.phase = phase;
  s.secondsLeft = secondsLeft;
  s.completedFocusSessions = count;
  return s;
}
}  // namespace

TEST(PomodoroViews, TheRoundIsNamedOnlyDuringFocus) {
  const struct {
    Phase phase;
    int count;
    const char* heading;
  } cases[] = {
      {Phase::Focus, 0, "Focus · Round 1"},
      {Phase::Focus, 2, "Focus · Round 3"},
      {Phase::ShortBreak, 1, "Short Break"},
      {Phase::LongBreak, 4, "Long Break"},
  };
  // The round is the count plus one, so a count of 2 shows Round 3.
  for (const auto& c : cases) EXPECT_EQ(pageHeading(at(c.phase, phaseLength(c.phase), c.count)), c.heading);
}

// Minutes in is elapsed seconds over 60 rounded down, and minutes left is seconds left rounded up.
// In focus at 1441 seconds, 59 have passed, giving 0 in and 25 left; at 1440, 60 have passed,
// giving 1 in and 24 left.
TEST(PomodoroViews, MinutesInRoundDownAndMinutesLeftRoundUp) {
  const struct {
    Phase phase;
    int secondsLeft;
    const char* in;
    const char* left;
  } cases[] = {
      {Phase::Focus, 1500, "0 min in", "25 min left"},   {Phase::Focus, 1497, "0 min in", "25 min left"},
      {Phase::Focus, 1441, "0 min in", "25 min left"},   {Phase::Focus, 1440, "1 min in", "24 min left"},
      {Phase::Focus, 1, "24 min in", "1 min left"},      {Phase::ShortBreak, 300, "0 min in", "5 min left"},
      {Phase::LongBreak, 61, "13 min in", "2 min left"}, {Phase::LongBreak, 60, "14 min in", "1 min left"},
  };
  for (const auto& c : cases) {
    const PomodoroState s = at(c.phase, c.secondsLeft);
    EXPECT_EQ(minutesInText(s), c.in) << phaseName(c.phase) << " " << c.secondsLeft;
    EXPECT_EQ(minutesLeftText(s), c.left) << phaseName(c.phase) << " " << c.secondsLeft;
  }
}

TEST(PomodoroViews, SessionsTodayAreSingularOnlyForOne) {
  EXPECT_EQ(sessionsTodayText(0), "0 focus sessions today");
  EXPECT_EQ(sessionsTodayText(1), "1 focus session today");
  EXPECT_EQ(sessionsTodayText(2), "2 focus sessions today");
  EXPECT_EQ(sessionsTodayText(21), "21 focus sessions today");
}

// The widget hides on the pomodoro route with or without a trailing slash, and on the home route
// only while the panel is open. A route that merely starts with the same letters, such as
// /pomodoros, still shows it.
TEST(PomodoroViews, TheWidgetHidesOnThePageAndBesideTheOpenHomePanel) {
  const struct {
    const char* route;
    bool panelOpen;
    bool hidden;
  } cases[] = {
      {"/pomodoro", false, true},  {"/pomodoro/", false, true},  {"/", true, true},           {"/", false, false},
      {"/tasks/all", true, false}, {"/pomodoros", false, false}, {"/calendar", false, false},
  };
  for (const auto& c : cases) {
    PomodoroState s = at(Phase::Focus, 1500);
    s.panelOpen = c.panelOpen;
    EXPECT_EQ(widgetHidden(s, c.route), c.hidden) << c.route << " panel open " << c.panelOpen;
    // The view's hidden flag must agree with widgetHidden.
    EXPECT_EQ(widgetView(s, c.route)["hidden"], c.hidden) << c.route;
  }
}

TEST(PomodoroViews, ThePageGivesEveryCharacterItsCellAndNamesItsButtons) {
  PomodoroState s = at(Phase::Focus, 1497, 2);
  s.isRunning = true;
  const json page = pageView(s);
  EXPECT_EQ(page["heading"], "Focus · Round 3");
  EXPECT_EQ(page["time"], "24:57");
  // Each character of the time becomes a cell marked as digit or not, so 24:57 yields five cells.
  EXPECT_EQ(page["timeCells"], json::parse(R"([{"char":"2","digit":true},{"char":"4","digit":true},
      {"char":":","digit":false},{"char":"5","digit":true},{"char":"7","digit":true}])"));
  // The page gives progress as an unrounded percentage: 3 of 1500 seconds spent is 0.2.
  EXPECT_NEAR(page["progress"].get<double>(), 0.2, 1e-9);
  EXPECT_EQ(page["taskLine"], "No task linked");
  EXPECT_EQ(page["linked"], false);
  EXPECT_EQ(page["buttons"],
            json::parse(R"({"reset":"Reset timer","startPause":"Pause timer","skip":"Skip to next phase"})"));

  s = at(Phase::ShortBreak, 65);
  s.linkedTaskTitle = "Write the report";
  const json paused = pageView(s);
  EXPECT_EQ(paused["heading"], "Short Break");
  // 1:05 has four characters, so it has four cells.
  EXPECT_EQ(paused["timeCells"].size(), 4u);
  EXPECT_EQ(paused["taskLine"], "Write the report");
  EXPECT_EQ(paused["linked"], true);
  EXPECT_EQ(paused["buttons"]["startPause"], "Start timer");
  EXPECT_EQ(paused["running"], false);

  // An empty title links nothing a person could read.
  s.linkedTaskTitle = "";
  // The page shows No task linked whether the title is absent or empty.
  EXPECT_EQ(pageView(s)["taskLine"], "No task linked");
}

TEST(PomodoroViews, TheWidgetCarriesShortLabelsAndAWholePercent) {
  PomodoroState s = at(Phase::LongBreak, 891, 4);
  s.linkedTaskTitle = "Inbox zero";
  s.dockExpanded = true;
  // The widget rounds progress to a whole percent: 9 of 900 seconds spent is 1.
  EXPECT_EQ(widgetView(s, "/tasks"), json::parse(R"({
      "hidden": false, "expanded": true, "phase": "longBreak", "shortLabel": "Long break",
      "shortLabelCaps": "LONG BREAK", "time": "14:51", "running": false, "taskTitle": "Inbox zero",
      "sessionsText": "4 focus sessions today", "progress": 1,
      "buttons": {"startPause": "Start", "reset": "Reset", "skip": "Skip"},
      "collapseLabel": "Collapse timer"})"));

  s = at(Phase::ShortBreak, 150, 1);
  s.isRunning = true;
  const json running = widgetView(s, "/");
  // The capitalised label of a short break is just BREAK.
  EXPECT_EQ(running["shortLabelCaps"], "BREAK");
  // With no linked title the widget gives null, where the page shows No task linked.
  EXPECT_EQ(running["taskTitle"], nullptr);
  EXPECT_EQ(running["sessionsText"], "1 focus session today");
  // 150 of 300 seconds spent is 50 percent.
  EXPECT_EQ(running["progress"], 50);
  EXPECT_EQ(running["buttons"]["startPause"], "Pause");
}
