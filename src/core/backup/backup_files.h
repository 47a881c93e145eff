#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "core/app/app.h"
#include "core/backup/backup_transfer.h"
#include "core/base/result.h"
#include "core/time/local_time.h"

namespace morrowly::backup {

// "morrowly-backup-2026-12-17.json": what the save dialog offers.
std::string suggestedBackupName(time::LocalDate today);

// The file's text; one larger than a backup may be is refused before it is read.
Result<std::string> readBackupFile(const std::filesystem::path& file);
// Writes a temporary file beside `file` and renames it over, so `file` is never half written.
Result<std::monostate> writeBackupFile(const std::filesystem::path& file, std::string_view text);

// Exports every store to `file`; the answer says where, in a sentence.
Result<std::string> exportBackupTo(App& app, const std::filesystem::path& file);
// Restores every store from `file` (see restoreBackup).
Result<RestoreOutcome> restoreBackupFrom(App& app, const std::filesystem::path& file);

}  // namespace morrowly::backup
