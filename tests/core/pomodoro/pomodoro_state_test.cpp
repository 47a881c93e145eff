/*
 * Exercises the pure pomodoro state functions: ticking, ending a phase, the daily reset, text
 * formatting, merging a stored document and progress. Each test builds a PomodoroState by value
 * with freshPomodoro and sets fields directly, so no store or clock is involved. The day passed to
 * tick is what drives the daily reset. The phase lengths the tests rely on are 1500, 300 and 900
 * seconds for focus, short break and long break.
 */
#include <gtest/gtest.h>

#include "core/pomodoro/pomodoro_state.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::pomodoro;

namespace {
constexpr time::LocalDate kMonday{2026, 12, 14};
constexpr time::LocalDate kTuesday{2026, 12, 15};

// A running state at the full length of the given phase, dated Monday, with a chosen count of
// finished focus sessions.
PomodoroState running(Phase phase, int count = 0) {
  PomodoroState s = freshPomodoro(kMonday);
  s.phase = phase;
  s.secondsLeft = phaseLength(phase);
  s.completedFocusSessions = count;
  s.isRunning = true;
  return s;
}
}  // namespace

TEST(Pomodoro, AFocusPhaseEndsOnItsLastTickWithoutShowingZero) {
  PomodoroState s = running(Phase::Focus);
  // 1499 ticks from 1500 leave one second, and the next tick ends the phase rather than showing
  // 0:00.
  for (int i = 0; i < 1499; ++i) tick(s, kMonday);
  EXPECT_EQ(timeText(s.secondsLeft), "0:01");
  EXPECT_TRUE(s.isRunning);
  // The final tick moves to the next phase at its full length, stops the timer and counts the
  // finished session.
  tick(s, kMonday);
  EXPECT_EQ(s.phase, Phase::ShortBreak);
  EXPECT_EQ(s.secondsLeft, 300);
  EXPECT_FALSE(s.isRunning);
  EXPECT_EQ(s.completedFocusSessions, 1);
  tick(s, kMonday);  // a stopped timer stands still
  EXPECT_EQ(s.secondsLeft, 300);
}

// Counts 3 and 7 become 4 and 8 and earn the long break, while counts 0 and 4 earn a short one.
// Breaks lead back to focus and leave the count as it was.
TEST(Pomodoro, EveryFourthFocusSessionEarnsTheLongBreak) {
  const struct {
    Phase from;
    int count;
    Phase next;
    int seconds;
    int countAfter;
  } cases[] = {
      {Phase::Focus, 0, Phase::ShortBreak, 300, 1},  {Phase::Focus, 3, Phase::LongBreak, 900, 4},
      {Phase::Focus, 4, Phase::ShortBreak, 300, 5},  {Phase::Focus, 7, Phase::LongBreak, 900, 8},
      {Phase::ShortBreak, 2, Phase::Focus, 1500, 2}, {Phase::LongBreak, 4, Phase::Focus, 1500, 4},
  };
  for (const auto& c : cases) {
    // Skipping just after the start ends the phase the same way as running it out.
    PomodoroState skipped = running(c.from, c.count);
    endPhase(skipped);
    PomodoroState ranOut = running(c.from, c.count);
    // Runs the phase out with exactly phaseLength ticks, so both routes must reach the same state.
    for (int i = 0; i < phaseLength(c.from); ++i) tick(ranOut, kMonday);
    for (const auto& s : {skipped, ranOut}) {
      EXPECT_EQ(s.phase, c.next) << phaseName(c.from) << " " << c.count;
      EXPECT_EQ(s.secondsLeft, c.seconds);
      EXPECT_EQ(s.completedFocusSessions, c.countAfter);
      EXPECT_FALSE(s.isRunning);
    }
  }
}

TEST(Pomodoro, ANewDayResetsTheCountButNotThePhase) {
  PomodoroState s = running(Phase::Focus, 3);
  // With 600 seconds left the two ticks below only count down; the phase cannot end here.
  s.secondsLeft = 600;
  tick(s, kMonday);
  EXPECT_EQ(s.completedFocusSessions, 3);
  // A tick on a later day zeroes the count and stamps the new day, yet it still counts down, so
  // 600 becomes 598 after both ticks.
  tick(s, kTuesday);
  EXPECT_EQ(s.completedFocusSessions, 0);
  EXPECT_EQ(s.lastActiveDay, "Tue Dec 15 2026");
  EXPECT_EQ(s.phase, Phase::Focus);
  EXPECT_EQ(s.secondsLeft, 598);
  EXPECT_TRUE(s.isRunning);
}

TEST(Pomodoro, DayTextAndTimeText) {
  EXPECT_EQ(dayText({2026, 12, 14}), "Mon Dec 14 2026");
  // Days under ten are zero padded, and a leap day is accepted.
  EXPECT_EQ(dayText({2027, 3, 7}), "Sun Mar 07 2027");
  EXPECT_EQ(dayText({2024, 2, 29}), "Thu Feb 29 2024");
  const struct {
    int seconds;
    std::string text;
  } times[] = {{1500, "25:00"}, {59, "0:59"}, {754, "12:34"}, {900, "15:00"}, {0, "0:00"}};
  // Minutes are not padded but seconds always take two digits, so 59 reads 0:59 and 754 reads
  // 12:34.
  for (const auto& c : times) EXPECT_EQ(timeText(c.seconds), c.text);
}

// mergePersisted keeps a stored field only when it has the right kind and a value the timer can
// show. Otherwise the fresh value stands, and a document that is not an object gives the fresh
// state whole.
TEST(Pomodoro, StoredFieldsOfTheWrongKindKeepTheFreshValue) {
  const PomodoroState fresh = freshPomodoro(kMonday);
  const struct {
    json stored;
    json expected;  // the persisted fields after the merge
  } cases[] = {
      {{{"phase", "longBreak"},
        {"secondsLeft", 754},
        {"isRunning", true},
        {"completedFocusSessions", 4},
        {"lastActiveDay", "Sun Dec 13 2026"},
        {"linkedTaskTitle", "Write report"}},
       {{"phase", "longBreak"},
        {"secondsLeft", 754},
        {"isRunning", true},
        {"completedFocusSessions", 4},
        {"lastActiveDay", "Sun Dec 13 2026"},
        {"linkedTaskTitle", "Write report"}}},
      // A break of another phase's length, and odd values, are held to what the timer can show.
      {{{"phase", "shortBreak"}, {"secondsLeft", 1200.5}, {"completedFocusSessions", -2}, {"isRunning", "yes"}},
       {{"phase", "shortBreak"},
        {"secondsLeft", 300},
        {"isRunning", false},
        {"completedFocusSessions", 0},
        {"lastActiveDay", "Mon Dec 14 2026"},
        {"linkedTaskTitle", nullptr}}},
      {{{"phase", "nap"}, {"secondsLeft", "ten"}, {"lastActiveDay", 5}, {"linkedTaskTitle", 3}},
       persistedFields(fresh)},
      {{{"phase", "shortBreak"}},
       {{"phase", "shortBreak"},
        {"secondsLeft", 300},
        {"isRunning", false},
        {"completedFocusSessions", 0},
        {"lastActiveDay", "Mon Dec 14 2026"},
        {"linkedTaskTitle", nullptr}}},
      {json::array({1, 2}), persistedFields(fresh)},
  };
  // The comparison goes through persistedFields, so the expected documents list only the six saved
  // fields.
  for (const auto& c : cases) EXPECT_EQ(persistedFields(mergePersisted(c.stored, fresh)), c.expected) << c.stored;
}

TEST(Pomodoro, ProgressRunsFromZeroToOne) {
  PomodoroState s = running(Phase::ShortBreak);
  EXPECT_DOUBLE_EQ(phaseProgress(s), 0.0);
  // Progress counts time spent: with 75 of 300 seconds left, 225 are spent, which is 0.75.
  s.secondsLeft = 75;
  EXPECT_DOUBLE_EQ(phaseProgress(s), 0.75);
}
