/*
 * Writes a standalone copy of an open SQLite database beside its file. keepDatabaseCopy picks an
 * unused name through freeName, has SQLite write the copy with VACUUM INTO, and then flushes the
 * copy to disk with syncFile.
 */
#include "platform/backup_copy.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <string>

#include "platform/damaged_copies.h"

namespace morrowly::platform {
namespace {

namespace fs = std::filesystem;

// Tries base, then base-2, base-3 and so on, and returns the first name that does not exist. An
// error while checking counts as not existing.
fs::path freeName(const fs::path& base) {
  std::error_code ec;
  fs::path name = base;
  for (int n = 2; fs::exists(name, ec); ++n) name = base.string() + "-" + std::to_string(n);
  return name;
}

bool syncFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

Result<fs::path> keepDatabaseCopy(sqlite3* db, std::string_view label) {
  if (!db) return Error{"the data file is not open"};
  const char* file = sqlite3_db_filename(db, "main");
  if (!file || !*file) return Error{"the data file has no name"};
  const fs::path copy = freeName(std::string(file) + "." + std::string(label) + "-" + localStamp());
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "VACUUM INTO ?1", -1, &stmt, nullptr) != SQLITE_OK) return Error{sqlite3_errmsg(db)};
  sqlite3_bind_text(stmt, 1, copy.c_str(), -1, SQLITE_TRANSIENT);
  // A failed VACUUM INTO may leave part of a file behind, so it is removed before the error goes
  // back.
  const int rc = sqlite3_step(stmt);
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    std::error_code ec;
    fs::remove(copy, ec);
    return Error{std::string("the copy could not be written (") + sqlite3_errstr(rc) + ")"};
  }
  // The copy is reopened read-only only to fsync it; a failed open or fsync is reported as not
  // written to disk.
  if (!syncFile(copy)) return Error{"the copy " + copy.string() + " could not be written to disk"};
  return copy;
}

}  // namespace morrowly::platform
