/*
 * Runs one fixed scenario under each entry of kFaults. Two machines share a fresh user: a adds one
 * task and deletes another, b adds a task and syncs. Then the fault is set on the double and a
 * syncs once. Whatever that run reports, after the faults are cleared the next run must show
 * "Synced" and stay signed in. Both machines must then hold exactly "From b", "Keep" and "New",
 * with no pending deletion. A second test checks that going offline sends nothing and coming back
 * online syncs.
 */
#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

// name labels the trace, faults is sent to /_double/faults, and expireTokens expires the tokens
// first so the run must refresh.
struct Fault {
  const char* name;
  nlohmann::json faults;
  bool expireTokens = false;
};

// Requests of a run to /rest/: the task upsert, the deletion upsert, then the pages.
const Fault kFaults[] = {
    {"task upsert fails", {{"failNext", 1}, {"path", "/rest/"}}},
    {"deletion upsert fails", {{"failNext", 1}, {"path", "/rest/"}, {"after", 1}}},
    {"pull fails", {{"failNext", 1}, {"path", "/rest/"}, {"after", 2}}},
    {"task upsert applied but its answer dropped", {{"dropNext", 1}, {"path", "/rest/"}}},
    {"deletion answer dropped", {{"dropNext", 1}, {"path", "/rest/"}, {"after", 1}}},
    {"pull answer dropped", {{"dropNext", 1}, {"path", "/rest/"}, {"after", 2}}},
    {"slow pull", {{"delayNext", 1}, {"delayMs", 1500}, {"path", "/rest/"}, {"after", 2}}},
    {"token expires mid-run", {}, true},
    {"token expires and the refresh fails", {{"failNext", 1}, {"path", "/auth/v1/token"}}, true},
    // The service rotated the refresh token but the new one never arrived: the retry
    // presents the spent one.
    {"token expires and the refresh answer is dropped", {{"dropNext", 1}, {"path", "/auth/v1/token"}}, true},
    {"every request fails", {{"failNext", 20}}},
};

TEST_F(SyncTest, AfterAnyFaultTheNextRunCompletesWithNothingLostOrDoubled) {
  for (const auto& fault : kFaults) {
    // All faults run inside one test, so failures are labelled with the fault's name.
    SCOPED_TRACE(fault.name);
    // Fresh folders and a fresh user for each fault, so nothing carries over from the previous
    // iteration.
    TempFolder folders;
    const std::string user = uniqueEmail("faults");
    Machine a(folders / "a", backend.config());
    Machine b(folders / "b", backend.config());
    a.tasks().addTask(titled("Keep"));
    a.tasks().addTask(titled("Delete me"));
    ASSERT_EQ(a.signUp(user, password), std::nullopt);
    a.settle();
    ASSERT_EQ(b.signIn(user, password), std::nullopt);
    b.settle();

    a.tasks().addTask(titled("New"));
    const std::string doomed = findTitled(a, "Delete me")->id;
    a.tasks().removeTask(doomed);
    b.tasks().addTask(titled("From b"));
    // b's task is on the service before the fault, so a's faulted run has something to pull.
    EXPECT_EQ(b.syncNow(), "synced");

    if (fault.expireTokens) backend.control("/_double/expire-tokens");
    backend.faults(fault.faults);
    const std::string status = a.syncNow();
    // Either outcome is accepted, since faults such as a dropped answer or a slow pull may still
    // let the run finish.
    EXPECT_TRUE(status == "synced" || status == "error") << status;
    if (status == "error") {
      EXPECT_EQ(a.sync().state()["text"], "Last sync failed \u2014 will retry automatically");
      EXPECT_EQ(a.sync().state()["tone"], "danger");
    }
    // An empty object clears the faults for the recovery run.
    backend.faults({});
    EXPECT_EQ(a.syncNow(), "synced");
    EXPECT_EQ(a.sync().state()["text"], "Synced");
    EXPECT_EQ(a.session().status(), sync::SessionStatus::SignedIn);
    EXPECT_EQ(b.syncNow(), "synced");
    // Sorted titles: "Delete me" is gone, and neither the added nor the pulled task appears twice.
    EXPECT_EQ(a.titles(), (std::vector<std::string>{"From b", "Keep", "New"}));
    EXPECT_TRUE(a.tasks().pendingDeletedIds().empty());
    expectSameTasks(a, b);
    // Checked in both directions, so neither machine holds a task the other lacks.
    expectSameTasks(b, a);
  }
}

TEST_F(SyncTest, OfflineSendsNothingAndTheNetworkComingBackSyncs) {
  Machine a(temp / "a", backend.config());
  ASSERT_EQ(a.signUp(email, password), std::nullopt);
  a.settle();
  a.tasks().addTask(titled("Written offline"));
  a.network().set(false);
  const long before = backend.requests();
  EXPECT_EQ(a.syncNow(), "offline");
  EXPECT_EQ(a.sync().state()["text"], "Offline \u2014 changes will sync when you're back online");
  EXPECT_EQ(backend.requests(), before);

  a.network().set(true);  // the monitor's "back online" starts a run by itself
  a.settle();
  // No syncNow here, so the status is read after the run that coming online started.
  EXPECT_EQ(sync::syncStatusName(a.sync().status()), std::string("synced"));
  Machine b(temp / "b", backend.config());
  ASSERT_EQ(b.signIn(email, password), std::nullopt);
  b.settle();
  // A machine that signs in later pulls the task written offline.
  EXPECT_NE(findTitled(b, "Written offline"), nullptr);
}

}  // namespace
}  // namespace morrowly::integration
