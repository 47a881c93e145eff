/*
 * Moves backup text between a file on disk and the app. readBackupFile and writeBackupFile do the
 * file work, and exportBackupTo and restoreBackupFrom join them to exportBackup and restoreBackup.
 * A write goes to a sibling file with ".part" appended, which is then renamed over the target. A
 * read refuses a file whose size is over kMaxBackupBytes before opening it.
 */
#include "core/backup/backup_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/backup/backup_file.h"

namespace morrowly::backup {

namespace fs = std::filesystem;

std::string suggestedBackupName(time::LocalDate today) {
  char name[48];
  // The year is padded to four digits and the month and day to two, so 2026-12-17 gives
  // "morrowly-backup-2026-12-17.json"; 48 bytes hold this with room to spare.
  std::snprintf(name, sizeof name, "morrowly-backup-%04d-%02d-%02d.json", today.year, today.month, today.day);
  return name;
}

Result<std::string> readBackupFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return Error{"there is no file " + file.string()};
  // If the size cannot be learned, ec is set and this check is skipped; the read goes on, and
  // readBackup's own size check still refuses too large a text during a restore.
  if (const auto size = fs::file_size(file, ec); !ec && size > kMaxBackupBytes)
    return Error{file.string() + " is larger than " + std::to_string(kMaxBackupBytes >> 20) +
                 " MiB, too large for a backup"};
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A stream that never opened yields an empty string, so is_open is what tells a read failure
  // apart from an empty file.
  if (in.bad() || !in.is_open()) return Error{file.string() + " could not be read"};
  return text;
}

Result<std::monostate> writeBackupFile(const fs::path& file, std::string_view text) {
  fs::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    // A failed write removes the partial ".part" file and leaves the target as it was.
    if (!out) {
      std::error_code ec;
      fs::remove(temporary, ec);
      return Error{file.string() + " could not be written"};
    }
  }
  std::error_code ec;
  // An existing file at the target is replaced by the rename; if the rename fails, the temporary
  // file is removed and the target is left alone.
  fs::rename(temporary, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return Error{file.string() + " could not be written (" + ec.message() + ")"};
  }
  return std::monostate{};
}

Result<std::string> exportBackupTo(App& app, const fs::path& file) {
  const auto text = exportBackup(app);
  if (!text) return Error{text.error()};
  if (auto written = writeBackupFile(file, text.value()); !written) return Error{written.error()};
  return "Exported every store to " + file.string() + ".";
}

Result<RestoreOutcome> restoreBackupFrom(App& app, const fs::path& file) {
  const auto text = readBackupFile(file);
  if (!text) return Error{text.error()};
  auto outcome = restoreBackup(app, text.value());
  // Restore errors get the path in front; read errors already name the file in their own text.
  if (!outcome) return Error{file.string() + ": " + outcome.error()};
  return outcome;
}

}  // namespace morrowly::backup
