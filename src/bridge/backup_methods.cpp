/*
 * Registers the two backup methods. Each opens the window's file chooser and does its work inside
 * the chooser's callback, replying once: cancelled, an error, or a message. Without a window,
 * window() throws and points to the command-line export and restore instead. Both methods use the
 * same JSON filter from backupChoice.
 */
#include <filesystem>
#include <stdexcept>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/backup/backup_files.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

WindowHost& window(Call& c) {
  if (!c.window)
    throw std::runtime_error(
        "backups are chosen in the window; use `morrowly export FILE.json` or `morrowly restore FILE.json`");
  return *c.window;
}

// The fifth field is saveAs. The export passes a name built from today's date, and the restore
// leaves it empty.
FileChoice backupChoice(std::string title, std::string saveAs = {}) {
  return {std::move(title), "Morrowly backups (.json)", {"*.json"}, {"application/json"}, std::move(saveAs)};
}

}  // namespace

// The page never sees a path: the person picks the file in the desktop's chooser, and the
// answers name the files alone.
void addBackupMethods(MethodTable& t) {
  t.addAsync("backup.chooseAndExport", [](Call& c, Reply reply) {
    const auto choice = backupChoice("Export all data", backup::suggestedBackupName(c.here.today()));
    // The app is captured by reference, so it must outlive the chooser's callback; reply is
    // captured by copy.
    window(c).chooseFile(choice, [&app = c.app, reply](std::optional<fs::path> file) {
      if (!file) return reply(json{{"cancelled", true}});
      const auto exported = backup::exportBackupTo(app, *file);
      if (!exported) return reply(Error{"Nothing was exported: " + exported.error()});
      reply(json{{"cancelled", false}, {"message", "Exported all data to " + file->filename().string() + "."}});
    });
  });
  t.addAsync("backup.chooseAndRestore", [](Call& c, Reply reply) {
    window(c).chooseFile(backupChoice("Restore from a backup"), [&app = c.app, reply](std::optional<fs::path> file) {
      if (!file) return reply(json{{"cancelled", true}});
      auto restored = backup::restoreBackupFrom(app, *file);
      if (!restored) return reply(Error{"Nothing was restored: " + restored.error()});
      auto outcome = restored.value();
      // The path of the kept previous data is cut to its file name before the summary is built, so
      // the message names no directory.
      outcome.previousData = fs::path(outcome.previousData).filename().string() + ", beside the data file";
      reply(json{{"cancelled", false}, {"message", backup::restoreSummary(outcome)}});
    });
  });
}

}  // namespace morrowly::bridge
