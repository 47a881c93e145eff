/*
 * Two Machines signed into one account and syncing through the backend double must end with the
 * same tasks. Tasks made before sign-in are sent, and a deletion on one machine is applied on the
 * other. Of two edits, the later one wins whichever is sent first. When both edits carry the same
 * instant, each machine keeps its own.
 */
#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

TEST_F(SyncTest, TwoMachinesOfOneUserConvergeAfterEditsAndDeletions) {
  Machine a(temp / "a", backend.config());
  Machine b(temp / "b", backend.config());
  // Made before signing in: the first run after sign-in sends them.
  a.tasks().addTask(titled("Buy milk"));
  a.tasks().addTask(titled("Call mum"));
  ASSERT_EQ(a.signUp(email, password), std::nullopt);
  a.settle();
  b.tasks().addTask(titled("Water plants"));
  ASSERT_EQ(b.signIn(email, password), std::nullopt);
  b.settle();
  // a runs again to pull "Water plants", which b sent in the run its sign-in started.
  EXPECT_EQ(a.syncNow(), "synced");
  EXPECT_EQ(a.titles(), (std::vector<std::string>{"Buy milk", "Call mum", "Water plants"}));
  expectSameTasks(a, b);

  // A deletion on one machine reaches the other without being recorded there.
  const std::string callMum = findTitled(a, "Call mum")->id;
  a.tasks().removeTask(callMum);
  EXPECT_EQ(a.syncNow(), "synced");
  EXPECT_TRUE(a.tasks().pendingDeletedIds().empty());
  EXPECT_EQ(b.syncNow(), "synced");
  EXPECT_EQ(findTitled(b, "Call mum"), nullptr);
  // b applied the deletion without queueing its own, which would otherwise be sent back.
  EXPECT_TRUE(b.tasks().pendingDeletedIds().empty());

  // Edited on both: the later change wins everywhere, whichever is sent first.
  const std::string milk = findTitled(a, "Buy milk")->id;
  // Putting b 5 s ahead makes b's edit stamp later than a's. b sends first, then a sends its older
  // edit, and b's final pull shows the older edit did not win.
  b.clock().offsetMs = 5'000;
  a.tasks().updateTask(milk, titled("Buy oat milk"));
  b.tasks().updateTask(milk, titled("Buy goat milk"));
  EXPECT_EQ(b.syncNow(), "synced");
  EXPECT_EQ(a.syncNow(), "synced");
  EXPECT_EQ(b.syncNow(), "synced");
  EXPECT_EQ(a.tasks().findTask(milk)->title, "Buy goat milk");
  expectSameTasks(a, b);
}

TEST_F(SyncTest, OnEqualChangeTimesEachMachineKeepsItsOwnCopy) {
  Machine a(temp / "a", backend.config());
  Machine b(temp / "b", backend.config());
  ASSERT_EQ(a.signUp(email, password), std::nullopt);
  a.tasks().addTask(titled("Plan trip"));
  EXPECT_EQ(a.syncNow(), "synced");
  ASSERT_EQ(b.signIn(email, password), std::nullopt);
  b.settle();
  const std::string id = findTitled(b, "Plan trip")->id;

  // Both edits stamped with the same instant.
  const auto now = a.clock().now();
  // Freezing both clocks at one instant gives both edits the same updatedAt.
  a.clock().frozen = now;
  b.clock().frozen = now;
  a.tasks().updateTask(id, titled("Plan trip to Oslo"));
  b.tasks().updateTask(id, titled("Plan trip to Rome"));
  // Unfrozen before syncing, so stamps made during the runs are real times again.
  a.clock().frozen.reset();
  b.clock().frozen.reset();
  EXPECT_EQ(a.syncNow(), "synced");
  EXPECT_EQ(b.syncNow(), "synced");
  EXPECT_EQ(a.syncNow(), "synced");
  // After the tie, each machine has pulled the other's edit and kept its own, so an equal time
  // does not replace the local copy.
  EXPECT_EQ(a.tasks().findTask(id)->title, "Plan trip to Oslo");
  EXPECT_EQ(b.tasks().findTask(id)->title, "Plan trip to Rome");
}

}  // namespace
}  // namespace morrowly::integration
