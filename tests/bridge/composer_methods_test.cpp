/*
 * Tests the composer bridge methods with the clock fixed at Tuesday 3 March 2026, 10:00 in the
 * fake zone, so relative words such as tomorrow resolve to known days. Lines are parsed,
 * previewed, submitted and run as commands. The /done tests check that a read-only imported task
 * is never the one matched.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "core/tasks/task_normalize.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Tuesday 3 March 2026, 10:00 local.
class ComposerMethods : public testing::BridgeTest {
 protected:
  ComposerMethods() { fakes.clock.set(local(3, 10, 0)); }
  time::Instant local(int day, int hour, int minute) const {
    return fakes.zone.toInstant(time::atTime({2026, 3, day}, hour, minute), time::Choose::Earliest);
  }
};

TEST_F(ComposerMethods, LinesAreReadAndAddedWithTheCoreClock) {
  const json parsed = ok("composer.parseComposerLine", {"!high @tomorrow Call the dentist"});
  EXPECT_EQ(parsed["title"], "Call the dentist");
  EXPECT_EQ(parsed["priority"], "high");
  // @tomorrow gives the 4th at 23:59, while a calendar-mode submit below stores the day's last
  // millisecond, 23:59:59.999.
  EXPECT_EQ(parsed["dueDate"], time::toIso(local(4, 23, 59)));
  EXPECT_EQ(ok("composer.parseWhen", {"tomorrow"})["date"], "2026-03-04");
  EXPECT_EQ(ok("composer.preview", {"/done x"})["isCommand"], true);

  // Calendar mode with a day and no time in the line files the task at the end of that day.
  const json added = ok("composer.submit", {"Pay rent", "calendar", "2026-03-10"});
  EXPECT_EQ(added["message"], json({{"tone", "success"}, {"text", "Task added for Tue, 10 Mar (end of day)."}}));
  EXPECT_EQ(added["changed"], json({"tasks"}));
  EXPECT_EQ(app.tasks().tasks().back().dueDate, local(10, 23, 59).plusMs(59'999));
  EXPECT_EQ(ok("composer.runCommand", {"/day 2026-03-20"})["calendarDay"], "2026-03-20");
}

TEST_F(ComposerMethods, DoneNeverPicksAnImportedTaskItCannotComplete) {
  // The imported task comes first in the store and also matches the word lecture. Its stored JSON
  // is kept here to show later that it is never altered.
  ok("tasks.importIcsTasks", {{{{"title", "Lecture notes"}, {"icsUid", "u1"}, {"dueDate", "2026-03-03T15:00:00Z"}}}});
  ok("tasks.addTask", {{{"title", "Lecture prep"}}});
  const json imported = tasks::toStoredJson(app.tasks().tasks().front());

  const json done = ok("composer.submit", {"/done lecture", "task"});
  EXPECT_EQ(done["message"]["text"], "Marked task done.");
  EXPECT_EQ(done["changed"], json({"tasks"}));
  EXPECT_TRUE(app.tasks().tasks().back().done);

  // With the prep task done, only the imported task still matches, so the answer is an error that
  // lists no changed stores.
  const json again = ok("composer.submit", {"/done lecture", "task"});
  EXPECT_EQ(again["message"], json({{"tone", "error"}, {"text", "No unfinished task matched."}}));
  EXPECT_EQ(again["changed"], json::array());
  EXPECT_EQ(tasks::toStoredJson(app.tasks().tasks().front()), imported);
}

TEST_F(ComposerMethods, BadParamsGetAClearMessageAndChangeNothing) {
  expectRefused({
      {"composer.submit", {"Plan", "diary"}, "argument 2 (mode) must be \"task\" or \"calendar\""},
      {"composer.submit", json::array(), "argument 1 (line) must be given"},
      {"composer.submit", {"Plan", "task", "2026-03-10", true}, "takes 3 arguments (line, mode, calendar day), not 4"},
      {"composer.runCommand", {"Plan"}, "the line is not a command"},
      {"composer.preview", {"Plan", 3}, "argument 2 (entry) must be text"},
      {"composer.applyCategory", {"Plan @@"}, "argument 2 (value) must be given"},
      {"composer.parseWhen", {{"tomorrow"}}, "argument 1 (word) must be text"},
      {"composer.parseComposerLine", {"a", "b"}, "takes 1 argument (text), not 2"},
  });
  // Every refusal above was made before any task was added.
  EXPECT_TRUE(app.tasks().tasks().empty());
}

}  // namespace
}  // namespace morrowly::bridge
