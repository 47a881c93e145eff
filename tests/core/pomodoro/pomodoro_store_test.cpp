/*
 * Drives PomodoroStore through fake services: a fake clock, a fake scheduler for the main loop,
 * and fake key-value storage holding the store's document under one key. Each test opens a store,
 * steps time with run, and reads back state(), revision(), the stored JSON and the announced
 * events. The store keeps a ticker only while the timer runs, plus a separate day check. Saved
 * changes write the document with version 0, and every change raises the revision and announces
 * it. Reopening shows that state comes back from storage, and time spent closed is not counted.
 */
#include <gtest/gtest.h>

#include "core/pomodoro/pomodoro_store.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::pomodoro;

namespace {

// Local wall-clock readings become instants in the zone the suite runs under.
time::Instant at(int year, int month, int day, int hour, int minute, int second = 0) {
  return time::Zone::local().toInstant(time::atTime({year, month, day}, hour, minute, second), time::Choose::Earliest);
}

class PomodoroStoreTest : public ::testing::Test {
 protected:
  // Every test starts at 10:00 on the Monday unless it sets the clock again.
  PomodoroStoreTest() { fake.clock.set(at(2026, 12, 14, 10, 0)); }

  std::unique_ptr<PomodoroStore> open() { return std::make_unique<PomodoroStore>(services, time::Zone::local()); }

  // Real time passes for the clock and the main loop alike.
  void run(std::int64_t ms) {
    // Steps in 500 ms slices so clock and scheduler stay within half a second of each other. A
    // span that is not a multiple of 500 rounds up, so 700 runs as 1000.
    for (std::int64_t done = 0; done < ms; done += 500) {
      fake.clock.advance(500);
      fake.scheduler.advance(500);
    }
  }

  json stored() {
    const auto text = fake.storage.getItem("morrowly-pomodoro");
    // Returns JSON null when nothing is stored, so a test can compare against json().
    return text ? json::parse(*text) : json();
  }

  fakes::FakeServices fake;
  Services services = fake.services();
};

}  // namespace

TEST_F(PomodoroStoreTest, TheTickerRunsOnlyWhileTheTimerRuns) {
  auto timer = open();
  timer->start();
  // 1499 seconds leave one second of the 1500-second focus phase.
  run(1499'000);
  EXPECT_EQ(timer->state().secondsLeft, 1);
  run(1000);
  EXPECT_EQ(timer->state().phase, Phase::ShortBreak);
  EXPECT_FALSE(timer->state().isRunning);
  EXPECT_EQ(fake.scheduler.pending(), 1u);  // only the day check is left
  // Ten more seconds change nothing, so no ticker is left behind.
  run(10'000);
  EXPECT_EQ(timer->state().secondsLeft, 300);
}

TEST_F(PomodoroStoreTest, EveryChangeIsWrittenAndAnnounced) {
  auto timer = open();
  EXPECT_EQ(stored(), json());  // opening writes nothing
  timer->start();
  run(3000);
  // Three one-second ticks take 1500 to 1497.
  EXPECT_EQ(stored(), json({{"state",
                             {{"phase", "focus"},
                              {"secondsLeft", 1497},
                              {"isRunning", true},
                              {"completedFocusSessions", 0},
                              {"lastActiveDay", "Mon Dec 14 2026"},
                              {"linkedTaskTitle", nullptr}}},
                            {"version", 0}}));
  EXPECT_EQ(timer->revision(), 4u);  // start and three ticks
  timer->pause();
  timer->pause();  // no change, nothing announced
  // The first pause is the fifth change; the second pause adds no revision.
  EXPECT_EQ(timer->revision(), 5u);
  // The last event carries the store name and the current revision.
  EXPECT_EQ(fake.events.events.back().second, json({{"store", "pomodoro"}, {"revision", 5}}));

  // Panel and dock flags change the state but are kept out of the stored document.
  timer->setPanelOpen(true);
  timer->toggleDockExpanded();
  EXPECT_TRUE(timer->state().panelOpen);
  EXPECT_TRUE(timer->state().dockExpanded);
  EXPECT_FALSE(stored()["state"].contains("panelOpen"));
}

TEST_F(PomodoroStoreTest, ARunningTimerCarriesOnAfterARestart) {
  auto timer = open();
  timer->setLinkedTaskTitle("Write report");
  timer->start();
  // 746 seconds of running leave 754, shown as 12:34.
  run(1500'000 - 754'000);
  EXPECT_EQ(timeText(timer->state().secondsLeft), "12:34");
  timer.reset();

  fake.clock.advance(3'600'000);  // closed for an hour: not counted
  auto reopened = open();
  EXPECT_EQ(timeText(reopened->state().secondsLeft), "12:34");
  EXPECT_TRUE(reopened->state().isRunning);
  EXPECT_EQ(reopened->state().linkedTaskTitle, "Write report");
  // panelOpen is not restored because it is never stored.
  EXPECT_FALSE(reopened->state().panelOpen);
  run(1000);
  EXPECT_EQ(timeText(reopened->state().secondsLeft), "12:33");
}

// The stored document has no isRunning, so the timer stays stopped and only the day check can
// notice midnight.
TEST_F(PomodoroStoreTest, TheDayCheckResetsTheCountAtTheFirstCheckOfANewDay) {
  fake.storage.setItem("morrowly-pomodoro", json({{"state",
                                                   {{"phase", "shortBreak"},
                                                    {"secondsLeft", 120},
                                                    {"completedFocusSessions", 3},
                                                    {"lastActiveDay", "Mon Dec 14 2026"}}},
                                                  {"version", 0}})
                                                .dump());
  fake.clock.set(at(2026, 12, 14, 23, 50));
  auto timer = open();
  EXPECT_EQ(timer->state().completedFocusSessions, 3);
  run(9 * 60'000);  // 23:59
  EXPECT_EQ(timer->state().completedFocusSessions, 3);
  run(60'000);  // the first check after midnight
  EXPECT_EQ(timer->state().completedFocusSessions, 0);
  EXPECT_EQ(timer->state().lastActiveDay, "Tue Dec 15 2026");
  // Only the count and the day change. The break keeps its phase and its 120 seconds because the
  // timer is stopped.
  EXPECT_EQ(timer->state().phase, Phase::ShortBreak);
  EXPECT_EQ(timer->state().secondsLeft, 120);
  // The reset count is written to storage as well.
  EXPECT_EQ(stored()["state"]["completedFocusSessions"], 0);
}

TEST_F(PomodoroStoreTest, AStaleCountIsResetWhenOpenedOnALaterDay) {
  fake.storage.setItem(
      "morrowly-pomodoro",
      json({{"state", {{"completedFocusSessions", 2}, {"lastActiveDay", "Fri Dec 11 2026"}}}, {"version", 0}}).dump());
  // Opening on Monday with a count dated Friday resets the count at once, without waiting for the
  // day check.
  EXPECT_EQ(open()->state().completedFocusSessions, 0);
}

// Text that is not JSON and a document with version 1 are both ignored. The store opens fresh and
// leaves the stored text untouched until its first real change, which rewrites the document as
// version 0.
TEST_F(PomodoroStoreTest, UnreadableDocumentsAreReplacedAtTheNextChange) {
  for (const std::string& text :
       std::vector<std::string>{"{not json", json({{"state", {{"isRunning", true}}}, {"version", 1}}).dump()}) {
    fake.storage.setItem("morrowly-pomodoro", text);
    auto timer = open();
    EXPECT_FALSE(timer->state().isRunning);
    EXPECT_EQ(fake.storage.getItem("morrowly-pomodoro"), text);
    timer->reset();  // nothing changes, nothing is written
    timer->start();
    EXPECT_EQ(stored()["version"], 0);
    EXPECT_TRUE(stored()["state"]["isRunning"]);
  }
}

TEST_F(PomodoroStoreTest, ResetDuringARunningLongBreakStopsItAtItsFullLength) {
  fake.storage.setItem(
      "morrowly-pomodoro",
      json({{"state", {{"phase", "longBreak"}, {"secondsLeft", 400}, {"isRunning", true}}}, {"version", 0}}).dump());
  auto timer = open();
  run(2000);
  // Reset goes back to the full 900 seconds of the current phase and stops the timer, so the time
  // run afterwards changes nothing.
  timer->reset();
  EXPECT_EQ(timeText(timer->state().secondsLeft), "15:00");
  EXPECT_FALSE(timer->state().isRunning);
  run(5000);
  EXPECT_EQ(timer->state().secondsLeft, 900);
}
