/*
 * Checks which task the home focus card shows and how dropping a dragged task on the card sets it.
 * focusFor chooses from the list and the current focus without touching any store.
 * applyFocusChoice writes that choice into a TaskFocusStore, whose events a recording fake
 * captures. dropOnFocusCard ends a drag started on the store and focuses the dragged task only
 * when the drop qualifies.
 */
#include <gtest/gtest.h>

#include "core/home/focus_card_drop.h"
#include "core/home/focused_task.h"
#include "support/fakes.h"

namespace morrowly::home {
namespace {

// Only id and done are set; every other field keeps its default.
tasks::Task task(std::string id, bool done = false) {
  tasks::Task t;
  t.id = std::move(id);
  t.done = done;
  return t;
}

// The first task is done, so the first open task is the second entry.
const std::vector<tasks::Task> kMixed{task("done first", true), task("open a"), task("open b")};
const std::vector<tasks::Task> kAllDone{task("d1", true), task("d2", true)};

// A focus that is outside the list, or that points at a done task, is replaced by the first open
// task. When no task is open the result is empty, whatever was focused before.
TEST(FocusedTask, TheCardKeepsAnOpenChoiceAndOtherwiseTakesTheFirstOpenTask) {
  const struct {
    const char* name;
    std::vector<tasks::Task> list;
    std::optional<std::string> focused;
    std::optional<std::string> expected;
  } cases[] = {
      {"empty list clears the focus", {}, "gone", std::nullopt},
      {"nothing focused takes the first open", kMixed, std::nullopt, "open a"},
      {"a chosen open task stays", kMixed, "open b", "open b"},
      {"a task outside the list is replaced", kMixed, "other block", "open a"},
      {"a completed focus moves on", kMixed, "done first", "open a"},
      {"every task done leaves nothing", kAllDone, "d1", std::nullopt},
      {"every task done and nothing focused stays so", kAllDone, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(focusFor(c.list, c.focused), c.expected) << c.name;
}

TEST(FocusedTask, CompletingTheFocusedTaskMovesTheStoreOnAndAnnouncesOnlyChanges) {
  fakes::RecordingEvents events;
  tasks::TaskFocusStore focus(events);
  std::vector<tasks::Task> list{task("a"), task("b")};
  // The first call sets the focus to "a" and records one event. The second call finds nothing to
  // change, so the count stays at one.
  applyFocusChoice(focus, list);
  EXPECT_EQ(focus.state().focusedTaskId, "a");
  applyFocusChoice(focus, list);
  EXPECT_EQ(events.events.size(), 1u);

  // Once "a" is done, the next apply moves the focus to the next open task, "b".
  list[0].done = true;
  applyFocusChoice(focus, list);
  EXPECT_EQ(focus.state().focusedTaskId, "b");
}

class FocusCardDrop : public ::testing::Test {
 protected:
  // The two zero points only satisfy startTaskDrag; the drop position these tests check is passed
  // to dropOnFocusCard.
  void drag(const std::string& id, std::optional<tasks::DragIntent> intent) {
    focus.startTaskDrag(id, {0, 0}, {0, 0}, intent);
  }
  fakes::RecordingEvents events;
  tasks::TaskFocusStore focus{events};
  const std::vector<tasks::Task> list{task("a"), task("b")};
  // The edge test reads these as left 100, top 50, right 300, bottom 150.
  const CardRect card{100, 50, 300, 150};
};

TEST_F(FocusCardDrop, EdgesOfTheCardCountAsInside) {
  const struct {
    tasks::Point at;
    bool inside;
  } cases[] = {{{100, 50}, true}, {{300, 150}, true}, {{200, 100}, true}, {{99.5, 100}, false}, {{200, 150.1}, false}};
  for (const auto& c : cases) EXPECT_EQ(pointInCard(c.at, card), c.inside) << c.at.x << "," << c.at.y;
}

TEST_F(FocusCardDrop, ADropFocusesOnlyATaskOfTheListLetGoOnTheCard) {
  const struct {
    const char* name;
    std::string dragged;
    tasks::DragIntent intent;
    tasks::Point at;
    std::optional<std::string> focused;
  } cases[] = {
      {"on the card", "b", tasks::DragIntent::Focus, {200, 100}, "b"},
      {"outside the card", "b", tasks::DragIntent::Focus, {20, 20}, std::nullopt},
      {"a task the card leaves out", "other", tasks::DragIntent::Focus, {200, 100}, std::nullopt},
      {"a drag meant for the calendar", "b", tasks::DragIntent::Schedule, {200, 100}, std::nullopt},
  };
  for (const auto& c : cases) {
    // The focus is cleared before each case so that one case's success cannot carry into the next.
    focus.setFocusedTaskId(std::nullopt);
    drag(c.dragged, c.intent);
    dropOnFocusCard(focus, list, c.at, card);
    EXPECT_EQ(focus.state().focusedTaskId, c.focused) << c.name;
    // Every drop ends the drag, focused or not: pointer dragging stops and no dragged id is kept.
    EXPECT_FALSE(focus.state().isPointerDragging) << c.name;
    EXPECT_EQ(focus.state().draggedTaskId, std::nullopt) << c.name;
  }
}

}  // namespace
}  // namespace morrowly::home
