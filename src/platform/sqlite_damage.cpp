/*
 * Separates damage from other SQLite failures, and keeps one copy of a damaged file per guard.
 * Each call retries until a copy succeeds, after which the kept path is reused. Only a failed
 * latest attempt makes the guard unwritable.
 */
#include "platform/sqlite_damage.h"

#include <sqlite3.h>

#include "platform/damaged_copies.h"

namespace morrowly::platform {

bool isDamage(int code) {
  // Extended codes carry their primary code in the low byte, so extended corrupt codes match too.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

Result<std::filesystem::path> DamagedFileGuard::keepCopy() {
  if (copy_) return *copy_;
  auto kept = keepDamagedDatabase(file_);
  failed_ = !kept.ok();
  if (kept) copy_ = kept.value();
  return kept;
}

std::string DamagedFileGuard::describe(const std::string& damage) {
  const auto kept = keepCopy();
  if (kept) return "the data file is damaged (" + damage + "); a copy of it was kept as " + kept.value().string();
  return "the data file is damaged (" + damage + ") and no copy of it could be kept (" + kept.error() +
         "), so nothing more is written to it";
}

}  // namespace morrowly::platform
