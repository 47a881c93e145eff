/*
 * Tests for reading, exporting and restoring backup files. readBackup checks a file's text for
 * size, nesting, format and version, and checks the contents of each known store. It answers the
 * store documents by name, or one line naming the fault. exportBackup writes every store of a
 * running App. restoreBackup replaces another App's stores, keeps a copy of the old data and
 * announces each changed store. The helpers build the outer file, one store's document, and a
 * minimal task that the cases patch into faults.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/app/app.h"
#include "core/backup/backup_file.h"
#include "core/backup/backup_transfer.h"
#include "support/fakes.h"

namespace morrowly {
namespace {

using nlohmann::json;

// This builds the outer file: the format tag, file version 1 and the stores object. Passing null
// or another value for stores makes a faulty file.
json backupWith(json stores) {
  return {{"format", "morrowly-backup"},
          {"version", 1},
          {"exportedAt", "2026-12-17T09:00:00.000Z"},
          {"app", "1.0.0"},
          {"stores", std::move(stores)}};
}

// A task input with nothing set but the title.
tasks::TaskInput titled(std::string title) {
  tasks::TaskInput input;
  input.title = std::move(title);
  return input;
}

// merge_patch adds or replaces the patch's members in the base and removes any member the patch
// sets to null.
json patched(json base, const json& patch) {
  base.merge_patch(patch);
  return base;
}

// One store's document: its state beside the store's own version 0.
json document(json state) { return {{"state", std::move(state)}, {"version", 0}}; }

json tasksDocument(json tasks) { return document({{"tasks", std::move(tasks)}, {"pendingDeletedIds", json::array()}}); }

// A minimal stored task; the cases patch it or set it beside a bad element.
const json kTask = {{"id", "t1"},
                    {"title", "Buy milk"},
                    {"completed", false},
                    {"createdAt", "2026-12-01T10:00:00.000Z"},
                    {"updatedAt", "2026-12-01T10:00:00.000Z"}};

TEST(BackupFile, RefusesEveryFaultWithOneLine) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"not JSON", "{\"format\": \"morrowly-backup\",", "not valid JSON"},
      {"nests too deeply", std::string(600, '[') + std::string(600, ']'), "nests more than"},
      {"too large", std::string(backup::kMaxBackupBytes + 1, ' '), "too large for a backup"},
      {"another format", json{{"format", "other"}, {"version", 1}, {"stores", json::object()}}.dump(),
       "not a Morrowly backup"},
      {"a list", "[1, 2]", "not a Morrowly backup"},
      {"a future version", patched(backupWith(json::object()), {{"version", 2}}).dump(), "newer Morrowly"},
      {"a version in text", patched(backupWith(json::object()), {{"version", "1"}}).dump(), "no usable version"},
      {"no stores", backupWith(nullptr).dump(), "holds no stores"},
      {"an unknown store", backupWith({{"morrowly-notes", document(json::object())}}).dump(),
       "does not know: morrowly-notes"},
      {"a store of another version",
       backupWith({{"morrowly-settings", {{"state", json::object()}, {"version", 3}}}}).dump(),
       "settings cannot be restored: its version 3"},
      {"a document without state", backupWith({{"morrowly-pomodoro", {{"version", 0}}}}).dump(), "no state object"},
      {"tasks that are not a list", backupWith({{"morrowly-tasks", document({{"tasks", {{"id", "t1"}}}})}}).dump(),
       "tasks cannot be restored: tasks is not a list"},
      {"a task that is not an object", backupWith({{"morrowly-tasks", tasksDocument({kTask, 7})}}).dump(),
       "not an object was left out"},
      {"a task with an unreadable due date",
       backupWith({{"morrowly-tasks", tasksDocument({patched(kTask, {{"dueDate", "someday"}})})}}).dump(), "dueDate"},
      {"a pending deletion that is not text",
       backupWith({{"morrowly-tasks", document({{"tasks", json::array()}, {"pendingDeletedIds", {1}}})}}).dump(),
       "pending deletion"},
      {"block records not in a list",
       backupWith({{"morrowly-settings", document({{"blockConfigs", "Deep work"}})}}).dump(),
       "blockConfigs is not of the right kind"},
      {"a timer longer than its phase",
       backupWith({{"morrowly-pomodoro", document({{"phase", "shortBreak"}, {"secondsLeft", 1500}})}}).dump(),
       "secondsLeft cannot be read"},
      {"an unknown timer phase", backupWith({{"morrowly-pomodoro", document({{"phase", "nap"}})}}).dump(),
       "phase cannot be read"},
      {"calendar months in text",
       backupWith({{"morrowly-calendar-integrations", document({{"importPastMonths", "3"}})}}).dump(),
       "importPastMonths"},
  };
  // The local zone is handed to readBackup for reading the stored times.
  const auto zone = time::Zone::local();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = backup::readBackup(c.text, zone);
    ASSERT_FALSE(read.ok());
    // Each message must contain its fragment and hold no line break, so every fault reads as one
    // line.
    EXPECT_NE(read.error().find(c.message), std::string::npos) << read.error();
    EXPECT_EQ(read.error().find('\n'), std::string::npos);
  }
}

TEST(BackupFile, TakesWhatTheStoresTakeAndIgnoresUnknownMembers) {
  json file = backupWith({{"morrowly-tasks", tasksDocument({kTask})},
                          {"morrowly-pomodoro", document({{"phase", "longBreak"}, {"secondsLeft", 600}})}});
  // A top-level member the format does not define is ignored.
  file["note"] = "written by hand";
  const auto read = backup::readBackup(file.dump(), time::Zone::local());
  ASSERT_TRUE(read.ok()) << read.error();
  // Only the two stores in the file are answered, and the tasks document comes back unchanged.
  EXPECT_EQ(read.value().size(), 2u);
  EXPECT_EQ(read.value().at("morrowly-tasks"), tasksDocument({kTask}));
}

// The whole way through the core: what one data folder exports, another restores, and
// the running stores show it at once.
TEST(BackupTransfer, RestoresEveryStoreIntoAnotherApp) {
  fakes::FakeServices from;
  // A fixed clock makes exportedAt below a fixed UTC text.
  from.clock.set(time::Instant{1'797'000'000'000});
  App source(from.services(), Appearance{});
  source.tasks().addTask(titled("Water the plants"));
  // Settings and the focus timer are changed so the restore has more than defaults to carry.
  source.settings().setZoomLevel(1.25);
  source.settings().setBlockConfigs(json::array({{{"name", "Deep work"}, {"startMinutes", 540}}}));
  source.pomodoro().skipToNextPhase();
  const auto text = backup::exportBackup(source);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(json::parse(text.value())["exportedAt"], "2026-12-11T14:40:00.000Z");

  fakes::FakeServices to;
  to.clock.set(from.clock.now());
  App target(to.services(), Appearance{});
  // This task must be replaced by the restore and turn up only in the before-restore copy.
  target.tasks().addTask(titled("Replaced by the restore"));
  // Events from setting up the target are cleared, so only those of the restore are counted.
  to.events.events.clear();
  const auto restored = backup::restoreBackup(target, text.value());
  ASSERT_TRUE(restored.ok()) << restored.error();

  EXPECT_EQ(target.tasks().stateJson(), source.tasks().stateJson());
  EXPECT_EQ(target.settings().state(), source.settings().state());
  EXPECT_EQ(target.pomodoro().state(), source.pomodoro().state());
  // The data from before is kept whole, and every screen hears of the change.
  ASSERT_EQ(to.storage.copies().size(), 1u);
  // The copy holds the text the tasks store had before the restore.
  EXPECT_NE(to.storage.copies()[0].at("morrowly-tasks").find("Replaced by the restore"), std::string::npos);
  std::vector<std::string> changed;
  for (const auto& [name, payload] : to.events.events)
    if (name == "store-changed") changed.push_back(payload["store"]);
  // Every store, the calendar integrations included, announces a change, and in this order.
  EXPECT_EQ(changed, (std::vector<std::string>{"settings", "tasks", "calendarIntegrations", "pomodoro"}));
  // The calendar connections were never stored at the source: they go back to defaults.
  EXPECT_EQ(backup::restoreSummary(restored.value()),
            "Restored settings, tasks and focus timer; calendar connections went back to the defaults. The previous "
            "data was kept in copy 1 in memory (before-restore).");
}

TEST(BackupTransfer, ABadFileOrADamagedStoreChangesNothing) {
  fakes::FakeServices fake;
  App app(fake.services(), Appearance{});
  app.tasks().addTask(titled("Keep me"));
  // A snapshot of every stored item, compared with the storage after the failed restore.
  const auto before = fake.storage.items();

  // A task element that is not an object makes the whole restore fail, not just that one task.
  const auto restored = backup::restoreBackup(app, backupWith({{"morrowly-tasks", tasksDocument({7})}}).dump());
  EXPECT_FALSE(restored.ok());
  EXPECT_EQ(fake.storage.items(), before);
  EXPECT_TRUE(fake.storage.copies().empty());
  // No copy was made and the store keeps its one task.
  EXPECT_EQ(app.tasks().tasks().size(), 1u);

  // A backup made now could not be restored: the export says so instead of writing it.
  fake.storage.setItem("morrowly-pomodoro", document({{"phase", "nap"}}).dump());
  // The stored pomodoro phase is one that readBackup refuses, so exportBackup refuses to export
  // it.
  const auto exported = backup::exportBackup(app);
  ASSERT_FALSE(exported.ok());
  EXPECT_NE(exported.error().find("focus timer cannot be exported"), std::string::npos) << exported.error();
}

}  // namespace
}  // namespace morrowly
