/*
 * Tests the home bridge methods at 1:00 on 2 March 2026, inside a Late Night block that runs from
 * minute 1320 to minute 120, that is 22:00 to 02:00 across midnight. Tasks filed under that block
 * become the focus card's candidates. The tests follow focus through the view, toggling, a pointer
 * drag onto the card and deletion.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "core/blocks/block_list.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

time::Instant localAt(int hour, int minute) {
  return time::Zone::local().toInstant(time::atTime({2026, 3, 2}, hour, minute), time::Choose::Earliest);
}

class HomeMethods : public testing::BridgeTest {
 protected:
  HomeMethods() {
    fakes.clock.set(localAt(1, 0));
    blocks::saveBlocks(app.settings(),
                       json::array({{{"name", "Late Night"}, {"startMinutes", 1320}, {"endMinutes", 120}}}));
  }
  std::string add(const std::string& title, const char* block) {
    return ok("tasks.addTask", {{{"title", title}, {"block", block}}})["tasks"].back()["id"];
  }
};

TEST_F(HomeMethods, TheViewAppliesTheCardsChoiceOfFocus) {
  const std::string night = add("Sleep early", "Late Night");
  add("Elsewhere", "Work");

  // Building the view also picks the focused task and links its title to the pomodoro, as the two
  // checks after the view show.
  const json view = ok("home.view", {"current-block"});
  EXPECT_EQ(view["heading"], "Late Night");
  EXPECT_EQ(view["timeRange"], "22:00-02:00");
  EXPECT_EQ(view["focusCard"]["focusedTask"]["id"], night);
  EXPECT_EQ(app.taskFocus().state().focusedTaskId, night);
  EXPECT_EQ(app.pomodoro().state().linkedTaskTitle, "Sleep early");

  ok("tasks.toggleTask", {night});
  // Once the only Late Night task is done, the card shows its empty state and the focus is
  // cleared.
  EXPECT_EQ(ok("home.view", {"current-block"})["focusCard"]["empty"]["headline"], "Nothing here yet");
  EXPECT_EQ(app.taskFocus().state().focusedTaskId, std::nullopt);
  EXPECT_EQ(ok("home.view", {"all-day"})["focusCard"]["title"], "All Tasks");
}

TEST_F(HomeMethods, ADraggedSidebarRowDroppedOnTheCardIsFocused) {
  add("First", "Late Night");
  const std::string second = add("Second", "Late Night");
  const json sidebar = ok("home.sidebarTasks", {"/", true, "current-block"});
  EXPECT_EQ(sidebar["scopeLabel"], "Late Night");
  EXPECT_EQ(sidebar["tasks"][1]["dragIntent"], "focus");

  const json card = {{"left", 0}, {"top", 0}, {"right", 100}, {"bottom", 100}};
  ok("taskFocus.startTaskDrag", {second, 5, 5, 1, 1, "focus"});
  // The card rectangle is 0 to 100 on both axes: 100,100 on its corner still counts as over it,
  // while 101 does not.
  EXPECT_EQ(ok("home.dragOverFocusCard", {100, 100, card})["highlighted"], true);
  EXPECT_EQ(ok("home.dragOverFocusCard", {101, 50, card})["highlighted"], false);
  const json state = ok("home.dropOnFocusCard", {"current-block", 50, 50, card});
  EXPECT_EQ(state["focusedTaskId"], second);
  EXPECT_EQ(state["isPointerDragging"], false);

  // Deleting the focused task clears the focus, and asking again picks the other task still in the
  // block.
  ok("home.deleteTask", {second});
  EXPECT_EQ(app.taskFocus().state().focusedTaskId, std::nullopt);
  EXPECT_NE(ok("home.chooseFocusedTask", {"current-block"})["focusedTaskId"], nullptr);
}

TEST_F(HomeMethods, BadInputsAreRefusedWithAMessage) {
  expectRefused({
      {"home.view", json::array(), "focus mode"},
      {"home.view", {"whole-day"}, "\"current-block\" or \"all-day\""},
      {"home.sidebarTasks", {"/", "yes", "all-day"}, "show labels"},
      {"home.dropOnFocusCard", {"all-day", 1, 2, {{"left", 0}, {"top", 0}, {"right", 1}}}, "bottom"},
      {"home.dragOverFocusCard", {1, 2, "card"}, "card rectangle"},
      {"home.deleteTask", {7}, "id"},
  });
}

}  // namespace
}  // namespace morrowly::bridge
