#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/state/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morrowly::platform {

// The key-value storage in one SQLite file (WAL): one transaction per write, so a crash
// leaves either the old document or the new one.
class SqliteKeyValueStore : public KeyValueStore {
 public:
  // Opens or creates the database; on failure the store is unavailable and `error()` says why.
  explicit SqliteKeyValueStore(const std::filesystem::path& file);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  bool available() const override { return db_ != nullptr; }
  const std::string& error() const { return error_; }
  std::optional<std::string> getItem(std::string_view key) override;
  bool setItem(std::string_view key, std::string_view value) override;
  bool removeItem(std::string_view key) override;

  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace morrowly::platform
