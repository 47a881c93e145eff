/*
 * Checks the JSON the home screen is built from: heading, time range, mode switch, date badge,
 * critical reminder, focus card and focus timer. The view helper follows the screen's order: it
 * takes the block's tasks, lets focusFor update the kept focus, then builds the view. The focus
 * therefore carries over between calls within one test. Tests run once per zone through the home
 * fixture.
 */
#include <gtest/gtest.h>

#include "core/home/focus_cards.h"
#include "core/home/focused_task.h"
#include "core/home/home_view.h"
#include "home_fixture.h"

using nlohmann::json;
namespace morrowly::home {
namespace {

class HomeView : public testing::HomeFixture {
 protected:
  // The view as the screen shows it: the card's choice of focus applied first.
  json view(FocusMode mode = FocusMode::CurrentBlock) {
    const auto blockTasks = homeBlockTasks(context(mode));
    // The chosen focus is stored back, so the next call starts from it.
    focused = focusFor(blockTasks, focused);
    return homeView(context(mode), blockTasks, focused, timer);
  }
  std::optional<std::string> focused;
  pomodoro::PomodoroState timer;
};
INSTANTIATE_TEST_SUITE_P(Zones, HomeView, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(HomeView, TheCurrentBlockHeadsTheScreenAndFiltersTheCard) {
  // "morning" in lower case still counts as the Morning block, while the Evening task is left out.
  list = {task("later", "Morning", at(2025, 3, 12, 9, 0)), task("elsewhere", "Evening", at(2025, 3, 10, 9, 0)),
          task("soonest", "morning", at(2025, 3, 10, 9, 0)),
          task("done today", "Morning", at(2025, 3, 10, 7, 0), true)};
  const json v = view();
  EXPECT_EQ(v["heading"], "Morning");
  EXPECT_EQ(v["timeRange"], "06:00-12:00");
  EXPECT_EQ(v["focusModeSwitch"][0]["pressed"], true);
  EXPECT_EQ(v["focusModeSwitch"][1]["transition"], json({{"from", "Morning"}, {"to", "All Day"}}));
  EXPECT_EQ(v["criticalReminder"], nullptr);
  EXPECT_EQ(v["date"], json({{"month", "3/"}, {"day", "10"}, {"weekday", "MONDAY"}}));

  const json& card = v["focusCard"];
  EXPECT_EQ(card["title"], "Morning Tasks");
  EXPECT_EQ(card["countLine"], "3 total · 2 active");
  // Ids follow due time, and the done task stays in the list.
  EXPECT_EQ(card["taskIds"], json({"done today", "soonest", "later"}));
  // The first open task takes the focus, and it is due later today.
  EXPECT_EQ(card["focusedTask"]["id"], "soonest");
  EXPECT_EQ(card["focusedTask"]["statusText"], "DUE TODAY");
  EXPECT_EQ(card["empty"], nullptr);
  EXPECT_EQ(v["focusTimer"]["panel"], nullptr);
}

TEST_P(HomeView, WithoutABlockOrInTheAllDayModeTheCardListsEveryTask) {
  list = {task("a", "Morning", std::nullopt), task("b", std::nullopt, std::nullopt)};
  tasks::Task imported = task("imported", std::nullopt, at(2025, 3, 10, 9, 0));
  imported.kind = tasks::Kind::Ics;
  list.push_back(imported);

  // Three tasks give only two ids: the imported calendar task is left out of the card.
  const json allDay = view(FocusMode::AllDay);
  EXPECT_EQ(allDay["heading"], "All Day");
  EXPECT_EQ(allDay["timeRange"], nullptr);
  EXPECT_EQ(allDay["focusModeSwitch"][1]["pressed"], true);
  EXPECT_EQ(allDay["focusCard"]["title"], "All Tasks");
  EXPECT_EQ(allDay["focusCard"]["taskIds"].size(), 2u);

  // With no current block and no saved blocks, the heading becomes "Anytime" and the card lists
  // every task.
  current.reset();
  blocks::saveBlocks(settings, json::array());
  const json anytime = view();
  EXPECT_EQ(anytime["heading"], "Anytime");
  EXPECT_EQ(anytime["timeRange"], nullptr);
  EXPECT_EQ(anytime["focusCard"]["title"], "All Tasks");
  EXPECT_EQ(anytime["focusModeSwitch"][0]["transition"], json({{"from", "All Day"}, {"to", "Current Block"}}));
}

TEST_P(HomeView, CompletingTasksMovesTheCardOnUntilAllIsDone) {
  list = {task("first", "Morning", at(2025, 3, 10, 9, 0)), task("second", "Morning", at(2025, 3, 10, 10, 0))};
  EXPECT_EQ(view()["focusCard"]["focusedTask"]["id"], "first");
  list[0].done = true;
  // Because the focus persists, marking the focused task done makes focusFor move on to the next
  // open task.
  EXPECT_EQ(view()["focusCard"]["focusedTask"]["id"], "second");
  list[1].done = true;
  const json card = view()["focusCard"];
  EXPECT_EQ(card["focusedTask"], nullptr);
  EXPECT_EQ(card["countLine"], "2 total · 0 active");
  EXPECT_EQ(card["empty"],
            json({{"headline", "All caught up"}, {"hint", "Every task in this view is done for today."}}));

  // A single done task with no due date gives "Nothing here yet" rather than "All caught up".
  list = {task("undated", "Morning", std::nullopt, true)};
  EXPECT_EQ(view()["focusCard"]["empty"]["headline"], "Nothing here yet");
}

TEST_P(HomeView, TheCriticalReminderLooksBeyondTheBlock) {
  // The task belongs to the Evening block yet still raises the reminder. With no other candidate,
  // "others" is 0 and "more" is null.
  tasks::Task urgent = task("urgent", "Evening", at(2025, 3, 9, 9, 0));
  urgent.critical = true;
  urgent.tags = {"call"};
  list = {urgent};
  EXPECT_EQ(view()["criticalReminder"], json({{"eyebrow", "CRITICAL REMINDER"},
                                              {"status", "overdue"},
                                              {"statusWord", "OVERDUE"},
                                              {"taskId", "urgent"},
                                              {"title", "urgent"},
                                              {"tags", {"call"}},
                                              {"others", 0},
                                              {"more", nullptr}}));
}

TEST_P(HomeView, TheOpenTimerPanelNamesTheFocusedOpenTask) {
  list = {task("write", "Morning", std::nullopt)};
  timer.panelOpen = true;
  const json timerView = view()["focusTimer"];
  EXPECT_EQ(timerView["switch"]["word"], "Hide");
  EXPECT_EQ(timerView["panel"]["taskTitle"], "write");
  EXPECT_EQ(timerView["panel"]["phase"], "focus");
  // A fresh timer's panel starts at a progress of 0.
  EXPECT_EQ(timerView["panel"]["progress"], 0.0);
  EXPECT_EQ(timerView["panel"]["running"], false);

  timer.isRunning = true;
  EXPECT_EQ(view()["focusTimer"]["panel"]["running"], true);
  EXPECT_EQ(view()["focusTimer"]["panel"]["startPauseLabel"], "Pause");
}

}  // namespace
}  // namespace morrowly::home
