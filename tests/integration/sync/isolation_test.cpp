#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

TEST_F(SyncTest, AnotherUsersRowsAreNeverReadNorWritten) {
  Machine alice(temp / "alice", backend.config());
  Machine mallory(temp / "mallory", backend.config());
  ASSERT_EQ(alice.signUp(email, password), std::nullopt);
  alice.tasks().addTask(titled("Alice's plan"));
  EXPECT_EQ(alice.syncNow(), "synced");
  ASSERT_EQ(mallory.signUp(uniqueEmail("mallory"), password), std::nullopt);
  mallory.settle();
  EXPECT_TRUE(mallory.tasks().tasks().empty());

  // Even asked for by Alice's user id, her rows stay out of reach.
  const std::string aliceId = alice.client().session()->userId();
  const std::string token = mallory.client().session()->accessToken;
  long status = 0;
  const auto rows = backend.request("GET", "/rest/v1/tasks?select=*&user_id=eq." + aliceId, nullptr, token, &status);
  EXPECT_EQ(status, 200);
  EXPECT_EQ(rows, nlohmann::json::array());

  // Overwriting her row by its id is refused, and the refusal is the run's error.
  tasks::Task stolen = *findTitled(alice, "Alice's plan");
  stolen.title = "Hijacked";
  stolen.updatedAt = mallory.clock().now();
  mallory.tasks().upsertFromRemote(stolen);
  EXPECT_EQ(mallory.syncNow(), "error");
  backend.request("POST", "/rest/v1/tasks?on_conflict=id",
                  nlohmann::json::array({{{"id", stolen.id}, {"user_id", aliceId}, {"title", "Hijacked"}}}), token,
                  &status);
  EXPECT_EQ(status, 403);

  Machine aliceAgain(temp / "alice2", backend.config());
  ASSERT_EQ(aliceAgain.signIn(email, password), std::nullopt);
  aliceAgain.settle();
  EXPECT_EQ(aliceAgain.titles(), std::vector<std::string>{"Alice's plan"});
}

}  // namespace
}  // namespace morrowly::integration
