/*
 * Checks the fixed texts of the home screen: heading and time range, the mode switch's transition,
 * the date badge, the focus card's title, count and empty texts, the focus timer's switch and
 * panel, and the focused task's chips and buttons. The focused-task texts take now, zone and
 * locale, so that suite runs once per test zone.
 */
#include <gtest/gtest.h>

#include "core/home/focus_cards.h"
#include "core/home/focus_timer_texts.h"
#include "core/home/focused_task_texts.h"
#include "core/home/home_texts.h"
#include "support/zones.h"

namespace morrowly::home {
namespace {

// 1320 and 120 minutes are 22:00 and 02:00, a block that crosses midnight and is shown as
// "22:00-02:00".
const std::optional<blocks::BlockConfig> kLateNight = blocks::BlockConfig{"Late Night", 1320, 120};

// A range appears only in CurrentBlock mode with a block record. Without a current block the
// heading reads "Anytime".
TEST(HomeTexts, HeadingAndRangeFollowTheModeAndTheCurrentBlock) {
  const struct {
    FocusMode mode;
    std::optional<std::string> current;
    std::optional<blocks::BlockConfig> record;
    const char* heading;
    std::optional<std::string> range;
  } cases[] = {
      {FocusMode::CurrentBlock, "Late Night", kLateNight, "Late Night", "22:00-02:00"},
      {FocusMode::AllDay, "Late Night", kLateNight, "All Day", std::nullopt},
      {FocusMode::CurrentBlock, std::nullopt, std::nullopt, "Anytime", std::nullopt},
      {FocusMode::AllDay, std::nullopt, std::nullopt, "All Day", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(headingText(c.mode, c.current), c.heading);
    EXPECT_EQ(timeRangeText(c.mode, c.record), c.range) << c.heading;
  }
}

TEST(HomeTexts, TheTransitionNamesTheViewLeftThenTheViewEntered) {
  // The second argument is the current block. Switching to All Day leaves "Morning", switching to
  // Current Block leaves "All Day", and with no block the target reads "Current Block".
  EXPECT_EQ(transitionLabels(FocusMode::AllDay, "Morning").from, "Morning");
  EXPECT_EQ(transitionLabels(FocusMode::AllDay, "Morning").to, "All Day");
  EXPECT_EQ(transitionLabels(FocusMode::CurrentBlock, "Morning").from, "All Day");
  EXPECT_EQ(transitionLabels(FocusMode::CurrentBlock, std::nullopt).to, "Current Block");
}

TEST(HomeTexts, TheDateBadgeUsesTheMonthNumberAndTwoDigitDay) {
  // The month has no padding and ends in a slash, while the day is always two digits.
  const DateBadge badge = dateBadge({2025, 3, 4});
  EXPECT_EQ(badge.month, "3/");
  EXPECT_EQ(badge.day, "04");
  EXPECT_EQ(badge.weekday, "TUESDAY");
  EXPECT_EQ(dateBadge({2025, 11, 30}).weekday, "SUNDAY");
}

TEST(HomeTexts, CardTitleCountsAndEmptyTexts) {
  EXPECT_EQ(focusCardTitle("Morning"), "Morning Tasks");
  EXPECT_EQ(focusCardTitle(std::nullopt), "All Tasks");
  EXPECT_EQ(countLine(5, 3), "5 total · 3 active");

  tasks::Task open, done;
  done.done = true;
  // No tasks gives "Nothing here yet". Only done tasks gives the all-done hint. Any open task
  // makes the card ask for a pick.
  EXPECT_EQ(emptyCardText({}).headline, "Nothing here yet");
  EXPECT_EQ(emptyCardText({done}).hint, "Every task in this view is done for today.");
  EXPECT_EQ(emptyCardText({done, open}).headline, "Pick a task to focus");
}

TEST(HomeTexts, TheTimerSwitchAndPanelReadTheTimer) {
  pomodoro::PomodoroState timer;
  // A default timer reads 25:00 and "Focus", and the switch is highlighted only while the timer
  // runs.
  EXPECT_EQ(timerSwitch(timer).time, "25:00");
  EXPECT_EQ(timerSwitch(timer).word, "Focus");
  EXPECT_FALSE(timerSwitch(timer).highlighted);
  timer.isRunning = true;
  EXPECT_TRUE(timerSwitch(timer).highlighted);

  timer.panelOpen = true;
  timer.isRunning = false;
  timer.phase = pomodoro::Phase::ShortBreak;
  timer.secondsLeft = 75;
  timer.completedFocusSessions = 2;
  // An open panel turns the switch into a hide control.
  EXPECT_EQ(timerSwitch(timer).word, "Hide");
  EXPECT_EQ(timerSwitch(timer).label, "Hide focus timer");
  // With 75 seconds left the panel shows "1:15" and a progress of 75.0.
  const TimerPanel panel = timerPanel(timer, "Write");
  EXPECT_EQ(panel.phaseLine, "Break · 2 today");
  EXPECT_EQ(panel.time, "1:15");
  EXPECT_DOUBLE_EQ(panel.progress, 75.0);
  EXPECT_EQ(panel.startPause, "Start");
  // With no completed sessions the count part is left out of the phase line.
  timer.completedFocusSessions = 0;
  timer.phase = pomodoro::Phase::LongBreak;
  EXPECT_EQ(timerPanel(timer, std::nullopt).phaseLine, "Long break");
}

class FocusedTaskTextsTest : public testing::InEachZone {
 protected:
  time::Instant now = at(2025, 3, 10, 8, 0);
  time::UserLocale locale = time::UserLocale::named("en_US");

  FocusedTaskTexts texts(const tasks::Task& task) const { return focusedTaskTexts(task, now, zone, locale); }
};
INSTANTIATE_TEST_SUITE_P(Zones, FocusedTaskTextsTest, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(FocusedTaskTextsTest, ChipsAndStatusLine) {
  const struct {
    std::optional<tasks::Priority> priority;
    bool critical;
    std::optional<time::Instant> due;
    const char* priorityChip;
    const char* dueChip;
    std::optional<std::string> status;
  } cases[] = {
      {tasks::Priority::High, true, at(2025, 3, 9, 23, 59), "Critical", "Mar 9, 2025", "OVERDUE"},
      {tasks::Priority::Medium, false, at(2025, 3, 10, 14, 30), "Medium", "Mar 10, 2025, 2:30\u202fPM", "DUE TODAY"},
      {tasks::Priority::Low, false, at(2025, 3, 11, 0, 0), "Low", "Mar 11, 2025, 12:00\u202fAM", std::nullopt},
      {std::nullopt, false, std::nullopt, "No priority", "No Due Date", std::nullopt},
  };
  for (const auto& c : cases) {
    tasks::Task task;
    task.priority = c.priority;
    task.critical = c.critical;
    task.dueDate = c.due;
    const FocusedTaskTexts made = texts(task);
    EXPECT_EQ(made.priorityChip, c.priorityChip);
    EXPECT_EQ(made.dueChip, c.dueChip);
    EXPECT_EQ(made.statusText, c.status) << c.dueChip;
  }
}

TEST_P(FocusedTaskTextsTest, TheCompletionButtonSaysWhatItWillDo) {
  tasks::Task task;
  EXPECT_EQ(texts(task).complete.label, "Mark as complete");
  EXPECT_EQ(texts(task).complete.tooltipTitle, "Mark complete");
  // The completion button's tooltip flips with done, while the edit button's description stays the
  // same.
  task.done = true;
  EXPECT_EQ(texts(task).complete.tooltipTitle, "Mark as active");
  EXPECT_EQ(texts(task).complete.tooltipDescription, "Move this task back to your active list");
  EXPECT_EQ(texts(task).edit.tooltipDescription, "Change title, due date, and details");
}

}  // namespace
}  // namespace morrowly::home
