#include "platform/sqlite_key_value_store.h"

#include <sqlite3.h>

#include "platform/damaged_copies.h"

namespace morrowly::platform {
namespace {

bool exec(sqlite3* db, const char* sql, std::string& error) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  error = message ? message : "unknown error";
  sqlite3_free(message);
  return false;
}

void bindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& file) : file_(file), damage_(file) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) !=
      SQLITE_OK) {
    error_ = db ? sqlite3_errmsg(db) : "cannot open the database";
    sqlite3_close(db);
    return;
  }
  sqlite3_busy_timeout(db, 5000);
  // WAL with a full sync at every commit: a write is on disk when setItem returns. Pages of
  // 8 KiB (set on a new file only) write a large import faster than 4 KiB ones and still keep
  // a single edit's write small.
  const bool ready =
      exec(db, "PRAGMA page_size=8192; PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error_) &&
      exec(db, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", error_) &&
      sqlite3_prepare_v3(db, "SELECT value FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &get_, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v3(
          db, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value", -1,
          SQLITE_PREPARE_PERSISTENT, &set_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v3(db, "DELETE FROM kv WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_, nullptr) ==
          SQLITE_OK;
  if (!ready) {
    if (error_.empty()) error_ = sqlite3_errmsg(db);
    // The opening statements only read a file that is not a database: it is unchanged, and
    // a copy is kept before anyone is tempted to replace it.
    if (isDamage(sqlite3_extended_errcode(db))) damagedCopy_ = damage_.keepCopy();
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    sqlite3_finalize(remove_);
    get_ = set_ = remove_ = nullptr;
    sqlite3_close(db);
    return;
  }
  db_ = db;
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_finalize(remove_);
  sqlite3_close(db_);
}

std::string SqliteKeyValueStore::readFailure(int code) {
  const std::string message = sqlite3_errstr(code);
  if (isDamage(code)) return damage_.describe(message);
  return "the data file could not be read (" + message + ")";
}

Result<std::optional<std::string>> SqliteKeyValueStore::readItem(std::string_view key) {
  if (!db_) return std::optional<std::string>();
  bindText(get_, 1, key);
  std::optional<std::string> value;
  const int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
    value = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
  }
  sqlite3_reset(get_);
  sqlite3_clear_bindings(get_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return Error{readFailure(rc)};
  return value;
}

std::optional<std::string> SqliteKeyValueStore::getItem(std::string_view key) {
  auto item = readItem(key);
  if (!item) return std::nullopt;
  return std::move(item.value());
}

bool SqliteKeyValueStore::hasItem(std::string_view key) {
  // A value that cannot be read may still be there: nothing may be moved over it.
  const auto item = readItem(key);
  return !item || item.value().has_value();
}

bool SqliteKeyValueStore::write(sqlite3_stmt* stmt) {
  if (!damage_.writable()) {
    lastError_ = "the data file is damaged and no copy of it could be kept, so nothing is written to it";
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return false;
  }
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) lastError_ = sqlite3_errmsg(db_);
  // Damage found by a write is kept too, before a later write could succeed over it.
  if (isDamage(rc)) damage_.keepCopy();
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

bool SqliteKeyValueStore::setItem(std::string_view key, std::string_view value) {
  if (!db_) return false;
  bindText(set_, 1, key);
  bindText(set_, 2, value);
  return write(set_);
}

bool SqliteKeyValueStore::removeItem(std::string_view key) {
  if (!db_) return false;
  bindText(remove_, 1, key);
  return write(remove_);
}

std::optional<std::string> SqliteKeyValueStore::keepAside(std::string_view key, std::string_view text) {
  auto kept = keepTextAside(file_.parent_path(), key, text);
  if (!kept) {
    lastError_ = kept.error();
    return std::nullopt;
  }
  return kept.value().string();
}

}  // namespace morrowly::platform
