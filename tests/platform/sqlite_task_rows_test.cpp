/*
 * Tests the SQLite-backed task storage through TaskStorageRun. Changes must survive reopening the
 * database file, and the tasks key must read back as the whole document that documentOf builds.
 * The tests also cover raw writes of the key from outside the store, and two stores on one file
 * that must take in each other's changes before writing. The last two cover moving the legacy
 * document key, and a thousand random toggles checked against a twin store that NoRows keeps in
 * memory alone.
 */
#include <gtest/gtest.h>

#include "core/state/key_moves.h"
#include "core/tasks/task_document.h"
#include "platform/task_storage_fixture.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::tasks;
using morrowly::testing::seedDocument;
using morrowly::testing::TaskStorageRun;
using morrowly::testing::TempDatabase;

namespace {

// Sets the title on the given extra fields and parses them as a task input, expecting the parse to
// succeed.
TaskInput titled(const std::string& title, json more = json::object()) {
  more["title"] = title;
  return readTaskInput(more).value();
}

// Has the same shape as the stored tasks key, so tests can compare the key's value with it as
// strings.
std::string documentOf(const TaskStore& store) { return json{{"state", store.stateJson()}, {"version", 0}}.dump(); }

// Keeps nothing: the twin store below is the in-memory truth to compare with.
struct NoRows : TaskRowStore {
  // load reports no rows, and commit accepts changes without keeping them.
  std::optional<LoadedRows> load() override { return std::nullopt; }
  bool commit(const TaskChanges&, const TaskRowsView&) override { return true; }
};

}  // namespace

TEST(SqliteTaskRows, ChangesSurviveARestartAndReadBackAsTheWholeDocument) {
  TempDatabase db;
  fakes::FakeServices fake;
  std::string expected;
  {
    TaskStorageRun run(db.file(), fake);
    auto& store = run.open();
    store.addTask(titled("One", {{"dueDate", "2025-03-01T14:00:00.000Z"}, {"recurrence", {{"frequency", "weekly"}}}}));
    store.addTask(titled("Two", {{"metadata", {{"class", {{"grade", "B"}}}}}, {"critical", true}}));
    store.addTask(titled("Three"));
    const std::string one = store.tasks()[0].id;
    store.toggleTask(one);                  // moves on and appends a done copy
    store.duplicateTask(one);               // inserted between two rows
    store.removeTask(store.tasks()[2].id);  // "Two", recorded for the sync
    store.setLastPulledAt("2025-03-02T00:00:00.000Z");
    expected = documentOf(store);
    // While the run is still open, the key already reads as the store's whole document.
    EXPECT_EQ(run.storage.keyValues().getItem(kTasksKey), expected);
  }
  // A fresh run on the same file, opened after the first closed at the end of the block, reads the
  // same document. Nothing was printed to the fake console.
  TaskStorageRun again(db.file(), fake);
  EXPECT_EQ(documentOf(again.open()), expected);
  EXPECT_EQ(again.storage.keyValues().getItem(kTasksKey), expected);
  EXPECT_TRUE(fake.console.lines.empty());
}

TEST(SqliteTaskRows, ARawWriteOfTheKeyIsHonouredUntilTheStoresNextChange) {
  TempDatabase db;
  fakes::FakeServices fake;
  TaskStorageRun run(db.file(), fake);
  auto& store = run.open();
  store.addTask(titled("Before"));

  // The command line's raw access, or another window, writes the key meanwhile.
  const std::string raw = R"({"state":{"tasks":[{"id":"r1","title":"Raw","odd":[1]}]},"version":0})";
  ASSERT_TRUE(run.storage.keyValues().setItem(kTasksKey, raw));
  EXPECT_EQ(run.storage.keyValues().getItem(kTasksKey), raw);
  {
    fakes::FakeServices other;
    TaskStorageRun reader(db.file(), other);
    // Another run's store sees the raw task, with its unknown field kept in extra.
    EXPECT_EQ(reader.open().tasks().at(0).extra, json({{"odd", {1}}}));
  }

  // This store's next change is made to what the key now holds, never to its stale copy.
  store.addTask(titled("After"));
  ASSERT_EQ(store.tasks().size(), 2u);
  // There are two tasks and the first is Raw, so "Before" is gone and the change was applied to
  // the raw document.
  EXPECT_EQ(store.tasks()[0].title, "Raw");
  EXPECT_EQ(run.storage.keyValues().getItem(kTasksKey), documentOf(store));
  fakes::FakeServices other;
  TaskStorageRun reader(db.file(), other);
  EXPECT_EQ(documentOf(reader.open()), documentOf(store));

  // Removing the key leaves nothing to read.
  ASSERT_TRUE(run.storage.keyValues().removeItem(kTasksKey));
  EXPECT_FALSE(run.storage.keyValues().getItem(kTasksKey));
}

TEST(SqliteTaskRows, AWriterThatMissedAnotherWindowsChangeReadsAgainBeforeItWrites) {
  TempDatabase db;
  fakes::FakeServices fakeA, fakeB;
  for (int i = 0; i < 100; ++i) fakeB.ids.uuidV4();  // two programs never hand out the same ids
  TaskStorageRun a(db.file(), fakeA);
  TaskStorageRun b(db.file(), fakeB);
  a.open().addTask(titled("From A"));
  b.open();  // reads A's rows
  b.store->addTask(titled("From B"));
  // B removes tasks()[0]. The expected titles below lack "From A", so that task was A's.
  b.store->removeTask(b.store->tasks()[0].id);
  a.store->addTask(titled("A again"));  // A had not seen B's changes: it takes them first
  std::vector<std::string> titles;
  for (const auto& task : a.store->tasks()) titles.push_back(task.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"From B", "A again"}));
  // A holds B's deletion as pending for the sync, and B's view of the key matches A's document.
  EXPECT_EQ(a.store->pendingDeletedIds().size(), 1u);
  EXPECT_EQ(b.storage.keyValues().getItem(kTasksKey), documentOf(*a.store));
  EXPECT_TRUE(fakeA.health.ok());
}

TEST(SqliteTaskRows, TheLegacyDocumentMovesIntoTheTasksKey) {
  TempDatabase db;
  fakes::FakeServices fake;
  TaskStorageRun run(db.file(), fake);
  auto& storage = run.storage.keyValues();
  const std::string legacy = R"({"state":{"tasks":[{"id":"old","title":"Old","context":"Work"}]},"version":0})";
  storage.setItem("tidewise-tasks", legacy);
  state::moveLegacyDocuments(storage);
  // The value moves unchanged and the old key is removed. Its context field loads as the task's
  // block.
  EXPECT_EQ(storage.getItem(kTasksKey), legacy);
  EXPECT_FALSE(storage.getItem("tidewise-tasks"));
  EXPECT_EQ(run.open().tasks().at(0).block, "Work");

  // With both keys present nothing moves.
  storage.setItem("tidewise-tasks", legacy);
  run.store->addTask(titled("New"));
  state::moveLegacyDocuments(storage);
  EXPECT_EQ(storage.getItem("tidewise-tasks"), legacy);
  EXPECT_EQ(storage.getItem(kTasksKey), documentOf(*run.store));
}

TEST(SqliteTaskRows, ThousandRandomTogglesOfTenThousandTasksSurviveARestart) {
  TempDatabase db;
  fakes::FakeServices fake, twinFake;
  // The twin applies the same operations in memory alone.
  auto twinServices = twinFake.services();
  state::SettingsStore twinSettings(twinServices, false);
  NoRows twinRows;
  const std::string seed = seedDocument(10'000);
  twinFake.storage.setItem(kTasksKey, seed);
  TaskStore twin(twinServices, twinSettings, twinRows);
  {
    TaskStorageRun run(db.file(), fake);
    run.storage.keyValues().setItem(kTasksKey, seed);
    auto& store = run.open();
    // A fixed seed makes the toggle order repeat on every run, and both clocks advance alike so
    // the two stores stamp the same times.
    std::mt19937 random(20250301);
    for (int i = 0; i < 1000; ++i) {
      fake.clock.advance(1000);
      twinFake.clock.advance(1000);
      // The index is taken modulo the current task count, which can grow as toggles append done
      // copies.
      const std::string id = store.tasks()[random() % store.tasks().size()].id;
      store.toggleTask(id);
      twin.toggleTask(id);
    }
    EXPECT_EQ(store.stateJson(), twin.stateJson());
  }
  TaskStorageRun restarted(db.file(), fake);
  // After a restart, both the stored key and the reopened store equal the twin's document.
  EXPECT_EQ(restarted.storage.keyValues().getItem(kTasksKey), documentOf(twin));
  EXPECT_EQ(documentOf(restarted.open()), documentOf(twin));
}
