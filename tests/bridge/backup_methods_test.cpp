/*
 * Tests backup export and restore against real SQLite database files in temporary folders.
 * FolderRun stands for one run of the program on a folder, and its ChooserWindow answers file
 * choosers with `window.chosen`. Opening a second FolderRun on the same folder shows what reached
 * the disk. Helpers find the copies a restore leaves beside the database and count task rows in
 * them through the SQLite C API.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bridge/chooser_window.h"
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "platform/task_storage_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// One run of the program on a data folder: the real database file, fakes for the rest,
// and a window whose chooser answers with `window.chosen`.
struct FolderRun {
  // The members are built in declaration order: fakes, storage, app, window, context. Each one
  // exists before anything that uses it.
  explicit FolderRun(const fs::path& folder)
      : storage(folder / "morrowly.db"),
        app(Services{storage.keyValues(), fake.health, fake.clock, fake.scheduler, fake.console, fake.events, fake.ids,
                     fake.zone, fake.locale},
            Appearance{}, &storage.taskRows()) {
    // Every later check assumes the database file opened. The storage's own error is printed if it
    // did not.
    EXPECT_TRUE(storage.available()) << storage.error();
  }

  // The chooser fake answers at once, so the answer must arrive before callAsync returns. If it
  // does not, the failure is recorded and "no answer" is returned so the test can go on.
  Result<json> call(std::string_view method) {
    std::optional<Result<json>> answer;
    methodTable().callAsync(context, method, json::array(), [&answer](Result<json> r) { answer = std::move(r); });
    EXPECT_TRUE(answer.has_value()) << method;
    return answer.value_or(Error{"no answer"});
  }
  // A synchronous read of a getState method, compared whole between runs.
  json state(std::string_view method) { return methodTable().call(context, method, json::array()).value(); }

  fakes::FakeServices fake;
  platform::LocalStorage storage;
  App app;
  testing::ChooserWindow window{fake.zone};
  CallContext context{app, Audience::Everyone, &window};
};

// Matches on the name prefix only, so any suffix after "before-restore-" counts. Only the folder's
// top level is searched.
std::vector<fs::path> copiesIn(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("morrowly.db.before-restore-")) copies.push_back(entry.path());
  return copies;
}

// How many task rows of the copy hold `title`: -1 when the copy does not open as a database.
std::int64_t rowsNaming(const fs::path& database, const std::string& title) {
  // `count` stays -1 unless open, prepare and step all succeed. Close and finalize still run on
  // the failure paths.
  sqlite3* db = nullptr;
  std::int64_t count = -1;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM task_rows WHERE title = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
      // SQLITE_TRANSIENT makes SQLite take its own copy of the title.
      sqlite3_bind_text(stmt, 1, title.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) count = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return count;
}

// A TaskInput with only the title set and every other field left at its default.
tasks::TaskInput titled(std::string title) {
  tasks::TaskInput input;
  input.title = std::move(title);
  return input;
}

// Exports from a folder with two tasks, then restores into another folder that holds a task of its
// own. It checks the three stores match, the result persists, and the old data survives as a
// separate database file.
TEST(BackupMethods, ExportThenRestoreIntoAnEmptyFolderGivesTheSameStores) {
  morrowly::testing::TempDatabase source, target, files;
  const fs::path backup = files.folder() / "everything.json";
  json tasks, settings, pomodoro;
  {
    FolderRun run(source.folder());
    run.app.tasks().addTask(titled("Water the plants"));
    run.app.tasks().addTask(titled("Call the bank"));
    run.app.settings().setZoomLevel(1.25);
    run.app.pomodoro().skipToNextPhase();
    run.window.chosen = backup;
    const auto exported = run.call("backup.chooseAndExport");
    ASSERT_TRUE(exported.ok()) << exported.error();
    EXPECT_EQ(exported.value()["message"], "Exported all data to everything.json.");
    // The suggested save name is built from the fake clock's date, not from the chosen path.
    EXPECT_EQ(run.window.offered.at(0).saveAs, "morrowly-backup-1969-12-31.json");
    tasks = run.state("tasks.getState");
    settings = run.state("settings.getState");
    pomodoro = run.state("pomodoro.getState");
  }
  ASSERT_EQ(tasks["tasks"].size(), 2u);
  {
    FolderRun run(target.folder());
    run.app.tasks().addTask(titled("Only in the target"));
    run.fake.events.events.clear();
    run.window.chosen = backup;
    const auto restored = run.call("backup.chooseAndRestore");
    ASSERT_TRUE(restored.ok()) << restored.error();
    EXPECT_NE(restored.value()["message"].get<std::string>().find("Restored settings, tasks and focus timer"),
              std::string::npos);
    // The target's own task is gone: the restored stores equal the exported ones exactly.
    EXPECT_EQ(run.state("tasks.getState"), tasks);
    EXPECT_EQ(run.state("settings.getState"), settings);
    EXPECT_EQ(run.state("pomodoro.getState"), pomodoro);
    EXPECT_FALSE(run.fake.events.events.empty());
  }
  // The restore is on disk, and the data from before it is a database of its own.
  FolderRun again(target.folder());
  EXPECT_EQ(again.state("tasks.getState"), tasks);
  const auto copies = copiesIn(target.folder());
  ASSERT_EQ(copies.size(), 1u);
  // Exactly one copy exists, and it still holds the task from before the restore.
  EXPECT_EQ(rowsNaming(copies[0], "Only in the target"), 1);
}

// The file passes the format and version checks, but its task list is the number 5. The restore
// must refuse before it changes anything, without even making the before-restore copy.
TEST(BackupMethods, ABadFileChangesNothing) {
  morrowly::testing::TempDatabase folder;
  const fs::path bad = folder.folder() / "bad.json";
  std::ofstream(bad)
      << R"({"format": "morrowly-backup", "version": 1, "stores": {"morrowly-tasks": {"state": {"tasks": 5}}}})";
  FolderRun run(folder.folder());
  run.app.tasks().addTask(titled("Keep me"));
  const json before = run.state("tasks.getState");

  run.window.chosen = bad;
  const auto restored = run.call("backup.chooseAndRestore");
  ASSERT_FALSE(restored.ok());
  EXPECT_NE(restored.error().find("Nothing was restored"), std::string::npos) << restored.error();
  EXPECT_NE(restored.error().find("tasks is not a list"), std::string::npos) << restored.error();
  EXPECT_EQ(run.state("tasks.getState"), before);
  EXPECT_TRUE(copiesIn(folder.folder()).empty());

  // With no file chosen, the answer is a cancellation, not an error.
  run.window.chosen.reset();
  EXPECT_EQ(run.call("backup.chooseAndRestore").value(), json({{"cancelled", true}}));
  // The command line has no chooser: it names the verbs instead.
  CallContext commandLine{run.app, Audience::CommandLineOnly};
  std::optional<Result<json>> refused;
  methodTable().callAsync(commandLine, "backup.chooseAndExport", json::array(),
                          [&](Result<json> answer) { refused = std::move(answer); });
  ASSERT_TRUE(refused && !refused->ok());
  EXPECT_NE(refused->error().find("morrowly export FILE.json"), std::string::npos) << refused->error();
}

}  // namespace
}  // namespace morrowly::bridge
