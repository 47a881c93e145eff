/*
 * Tests the time block, category and focus-timer methods through the table, with the clock fixed
 * at 10:00 local on 10 June 2026. It covers how overlapping blocks resolve when one is edited, and
 * watching the current block through emitted events. It also covers category colours and styles,
 * name choices that merge task names with configured ones, refusal messages, and the timer's state
 * answers.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "core/time/zone.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class BlocksMethods : public testing::BridgeTest {
 protected:
  BlocksMethods() {
    // Choose::Earliest picks the earlier instant if the local time happens to be ambiguous.
    fakes.clock.set(time::Zone::local().toInstant(time::atTime({2026, 6, 10}, 10, 0), time::Choose::Earliest));
  }
};

// Start and end are minutes after midnight, so 540 is 9:00 and 1020 is 17:00.
json block(const std::string& name, int start, int end) {
  return {{"name", name}, {"startMinutes", start}, {"endMinutes", end}};
}

TEST_F(BlocksMethods, AnEditedBlockLosesTheOverlapToTheBlocksBeforeIt) {
  ok("blocks.upsertBlock", json::array({block("Work", 540, 1020)}));
  // Morning (360–720) overlaps Work (540–1020) on 540–720. At minute 600 Work still wins because
  // it came first.
  ok("blocks.upsertBlock", json::array({block("Morning", 360, 720)}));
  EXPECT_EQ(ok("blocks.blockAtMinute", {600}), "Work");
  EXPECT_EQ(ok("blocks.currentBlock", json::array()), json({{"name", "Work"}, {"minute", 600}}));

  // Upserting Work again moves it after Morning in the list, so Morning now owns the overlap and
  // wins at 600.
  const json list = ok("blocks.upsertBlock", json::array({block("Work", 540, 1080)}));
  EXPECT_EQ(list, json::array({block("Morning", 360, 720), block("Work", 540, 1080)}));
  EXPECT_EQ(ok("blocks.blockAtMinute", {600}), "Morning");
  // Minute 1439 (23:59) falls in no block, so the answer is null.
  EXPECT_EQ(ok("blocks.blockAtMinute", {1439}), nullptr);
  EXPECT_EQ(ok("blocks.parseBlockTime", {"10:00"}), 600);
  // A trailing space makes the text unreadable as a time, so the answer is null.
  EXPECT_EQ(ok("blocks.parseBlockTime", {"10:00 "}), nullptr);
  // Minutes past the end of the day format as 23:59.
  EXPECT_EQ(ok("blocks.formatBlockTime", {1500}), "23:59");
}

TEST_F(BlocksMethods, WatchingTheCurrentBlockAnnouncesItsChanges) {
  ok("blocks.upsertBlock", json::array({block("Morning", 360, 720)}));
  // The watch answer carries the current block's name and the watchId used to stop watching.
  const json watch = ok("blocks.watchCurrentBlock", json::array());
  EXPECT_EQ(watch["name"], "Morning");
  // The lower-case name still removes "Morning". The removal emits current-block-changed with a
  // null name.
  ok("blocks.removeBlock", {"morning"});
  EXPECT_EQ(fakes.events.events.back(), (std::pair<std::string, json>{"current-block-changed", {{"name", nullptr}}}));
  EXPECT_EQ(ok("blocks.unwatchCurrentBlock", json::array({watch["watchId"]})), nullptr);
}

TEST_F(BlocksMethods, CategoryColoursAndStyles) {
  // The colour is derived from the name alone. A null category gets the style with the default
  // colour.
  EXPECT_EQ(ok("categories.derivedCategoryColor", {"Work"}), "#da322f");
  EXPECT_EQ(ok("categories.categoryStyle", {nullptr})["color"], "#8b5cf6");
  ok("categories.upsertCategory", json::array({{{"name", "Work"}, {"color", "#3B82F6"}, {"icon", "briefcase"}}}));
  // Looking up "work" finds the category saved as "Work".
  EXPECT_EQ(ok("categories.categoryStyle", {"work"})["icon"], "briefcase");
  // #6366f1 splits into 99, 102 and 241, with the alpha written after them.
  EXPECT_EQ(ok("categories.rgbaText", {"#6366f1", 0.18}), "rgba(99, 102, 241, 0.18)");
  EXPECT_EQ(ok("categories.searchIcons", {"fam"}).size(), 2u);
}

TEST_F(BlocksMethods, NameChoicesPutConfiguredSpellingsFirstAndSortByTheLocale) {
  // Three tasks whose block and category are Evening, Gym and gym. Two of the names differ only in
  // case.
  for (const char* name : {"Evening", "Gym", "gym"}) {
    tasks::TaskInput input;
    input.title = std::string("At ") + name;
    input.block = name;
    input.category = name;
    app.tasks().addTask(input);
  }
  ok("blocks.upsertBlock", json::array({block("Work", 540, 1020)}));
  ok("blocks.upsertBlock", json::array({block("evening", 1080, 1320)}));
  // The configured spelling "evening" replaces the tasks' "Evening". Gym and gym give one choice,
  // "Gym". Work comes from the configured blocks alone, and the list is sorted ignoring case.
  EXPECT_EQ(ok("blocks.blockNameChoices", json::array()), json({"evening", "Gym", "Work"}));
  // The front task is "At Evening", and block names match ignoring case.
  EXPECT_EQ(ok("blocks.taskInBlock", {app.tasks().tasks().front().id, "EVENING"}), true);

  ok("categories.upsertCategory", json::array({{{"name", "GYM"}, {"color", "#22c55e"}}}));
  // The configured "GYM" stands for both task spellings and keeps its own spelling.
  EXPECT_EQ(ok("categories.categoryNameChoices", json::array()), json({"Evening", "GYM"}));
  EXPECT_EQ(ok("categories.countCategoryTasks", {"gym"}), 2);
  // Deleting answers with the remaining categories (none). The zero count and the shorter choices
  // show the name was also cleared from the two tasks.
  EXPECT_EQ(ok("categories.deleteCategory", {"gym"}), json::array());
  EXPECT_EQ(ok("categories.countCategoryTasks", {"gym"}), 0);
  EXPECT_EQ(ok("categories.categoryNameChoices", json::array()), json({"Evening"}));
}

TEST_F(BlocksMethods, BadParamsGetAClearMessageAndChangeNothing) {
  expectRefused({
      {"blocks.blockAtMinute", {"ten"}, "argument 1 (minute) must be a number"},
      {"blocks.blockContainsMinute", {600, {{"name", "X"}}}, "argument 2 (block record) needs a name"},
      {"blocks.unwatchCurrentBlock", {-1}, "argument 1 (watch id) must be an id"},
      {"categories.onColorFor", {"#abc"}, "argument 1 (colour) must be # and six hexadecimal digits"},
      {"blocks.saveBlocks", {"Morning"}, "argument 1 (block records) must be an array"},
      {"pomodoro.setPanelOpen", {"yes"}, "argument 1 (open) must be true or false"},
      {"blocks.taskInBlock", {"no-such-id", "Work"}, "argument 1 (task id) names no task"},
      {"blocks.taskBlockNames", {{{{"block", "Gym"}}}}, "takes no arguments, not 1"},
      {"blocks.upsertBlock", {"Morning"}, "argument 1 (block record) must be an object"},
      {"categories.countCategoryTasks", {{{{"category", "work"}}}, "work"}, "takes 1 argument (name), not 2"},
      {"categories.countCategoryTasks", {json::array()}, "argument 1 (name) must be text or null"},
      {"categories.darkenColor", {"#6366f1"}, "argument 2 (amount) must be given"},
      {"pomodoro.timeText", {"59"}, "argument 1 (seconds) must be a number"},
  });
  EXPECT_FALSE(fakes.storage.getItem("morrowly-settings"));
  EXPECT_FALSE(fakes.storage.getItem("morrowly-pomodoro"));
}

// Each timer method answers with the whole timer state, so fields are read straight from the
// answer.
TEST_F(BlocksMethods, TheFocusTimerAnswersWithItsNewState) {
  const json started = ok("pomodoro.start", json::array());
  EXPECT_EQ(started["isRunning"], true);
  EXPECT_EQ(started["phase"], "focus");
  const json skipped = ok("pomodoro.skipToNextPhase", json::array());
  EXPECT_EQ(skipped["phase"], "shortBreak");
  // Skipping out of focus counts that focus session as completed.
  EXPECT_EQ(skipped["completedFocusSessions"], 1);
  EXPECT_EQ(ok("pomodoro.setLinkedTaskTitle", {"Write report"})["linkedTaskTitle"], "Write report");
  // A null title unlinks the task.
  EXPECT_EQ(ok("pomodoro.setLinkedTaskTitle", {nullptr})["linkedTaskTitle"], nullptr);
  // 59 seconds formats as minutes and two-digit seconds.
  EXPECT_EQ(ok("pomodoro.timeText", {59}), "0:59");
}

}  // namespace
}  // namespace morrowly::bridge
