/*
 * Runs the export and restore verbs against an App. Each outcome becomes an exit status, with its
 * text for either standard output or standard error.
 */
#include "platform/backup_verbs.h"

#include "core/backup/backup_files.h"

namespace morrowly::platform {

bool isBackupVerb(std::string_view name) { return name == "export" || name == "restore"; }

// A wrong argument count gives status 2, and a failed export or restore gives status 1. Any verb
// other than export is handled as restore here.
VerbResult runBackupVerb(App& app, const std::vector<std::string>& verb) {
  if (verb.size() != 2) return {2, "", "morrowly: usage: morrowly " + verb[0] + " FILE.json\n"};
  if (verb[0] == "export") {
    const auto exported = backup::exportBackupTo(app, verb[1]);
    if (!exported) return {1, "", "morrowly: nothing was exported: " + exported.error() + "\n"};
    return {0, exported.value() + "\n", ""};
  }
  const auto restored = backup::restoreBackupFrom(app, verb[1]);
  if (!restored) return {1, "", "morrowly: nothing was restored: " + restored.error() + "\n"};
  return {0, backup::restoreSummary(restored.value()) + "\n", ""};
}

}  // namespace morrowly::platform
