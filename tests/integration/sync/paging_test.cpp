#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

// Rows written straight through the REST interface as the user, as another client would.
void upsertRows(const BackendDouble& backend, Machine& as, int count, const std::string& prefix) {
  const auto* session = as.client().session();
  ASSERT_NE(session, nullptr);
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    char id[40];
    // Ids of this user's own, so runs against the same double never meet.
    const auto tag = static_cast<unsigned>(std::hash<std::string>{}(session->userId() + prefix));
    std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012d", tag, i);
    rows.push_back({{"id", id},
                    {"user_id", session->userId()},
                    {"title", prefix + " " + std::to_string(i)},
                    {"updated_at", "2026-01-01T00:00:00.000Z"},
                    {"created_at", "2026-01-01T00:00:00.000Z"}});
  }
  long status = 0;
  backend.request("POST", "/rest/v1/tasks?on_conflict=id", rows, session->accessToken, &status);
  ASSERT_EQ(status, 201);
}

TEST_F(SyncTest, EveryRowOfABigChangeArrivesPageByPage) {
  Machine writer(temp / "writer", backend.config());
  ASSERT_EQ(writer.signUp(email, password), std::nullopt);
  writer.settle();
  upsertRows(backend, writer, 2'500, "Row");

  Machine reader(temp / "reader", backend.config());
  ASSERT_EQ(reader.signIn(email, password), std::nullopt);
  reader.settle();
  EXPECT_EQ(reader.tasks().tasks().size(), 2'500u);
  EXPECT_EQ(sync::syncStatusName(reader.sync().status()), std::string("synced"));
  ASSERT_TRUE(reader.tasks().lastPulledAt());

  // A second batch after the cursor arrives whole too, and nothing comes twice.
  upsertRows(backend, writer, 1'200, "More");
  EXPECT_EQ(reader.syncNow(), "synced");
  EXPECT_EQ(reader.tasks().tasks().size(), 3'700u);
}

TEST_F(SyncTest, AMachineWhoseClockRunsAnHourBehindLosesNothing) {
  Machine punctual(temp / "punctual", backend.config());
  Machine late(temp / "late", backend.config(), -3'600'000);
  ASSERT_EQ(punctual.signUp(email, password), std::nullopt);
  punctual.settle();
  ASSERT_EQ(late.signIn(email, password), std::nullopt);
  late.settle();
  EXPECT_EQ(punctual.syncNow(), "synced");

  // Stamped an hour before the punctual machine's last pull, and still pulled.
  late.tasks().addTask(titled("Written on the late machine"));
  EXPECT_EQ(late.syncNow(), "synced");
  EXPECT_EQ(punctual.syncNow(), "synced");
  EXPECT_NE(findTitled(punctual, "Written on the late machine"), nullptr);

  punctual.tasks().addTask(titled("Written on the punctual machine"));
  EXPECT_EQ(punctual.syncNow(), "synced");
  EXPECT_EQ(late.syncNow(), "synced");
  expectSameTasks(punctual, late);
}

}  // namespace
}  // namespace morrowly::integration
