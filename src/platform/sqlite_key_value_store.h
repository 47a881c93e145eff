#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/state/key_value_store.h"
#include "platform/sqlite_damage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morrowly::platform {

// The key-value storage in one SQLite file (WAL): one transaction per write, so a crash
// leaves either the old document or the new one. A value the file cannot give is an error,
// never "nothing stored"; texts kept aside go to dated files beside the database.
class SqliteKeyValueStore : public KeyValueStore {
 public:
  // Opens or creates the database; on failure the store is unavailable and `error()` says
  // why. A file too damaged to open is left as it is and a dated copy of it is kept.
  explicit SqliteKeyValueStore(const std::filesystem::path& file);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  bool available() const override { return db_ != nullptr; }
  const std::string& error() const { return error_; }
  // Where the copy of a file that could not be opened for damage was kept (or why it could
  // not be): unset when the file opened or failed for another reason.
  const std::optional<Result<std::filesystem::path>>& damagedCopy() const { return damagedCopy_; }

  std::optional<std::string> getItem(std::string_view key) override;
  Result<std::optional<std::string>> readItem(std::string_view key) override;
  bool hasItem(std::string_view key) override;
  bool setItem(std::string_view key, std::string_view value) override;
  bool removeItem(std::string_view key) override;
  std::string lastError() const override { return lastError_; }
  std::optional<std::string> keepAside(std::string_view key, std::string_view text) override;

  sqlite3* handle() const { return db_; }
  DamagedFileGuard& damage() { return damage_; }
  // A person's sentence for a failed read of this connection, keeping a copy of the file
  // first when the failure is damage.
  std::string readFailure(int code);

 private:
  bool write(sqlite3_stmt* stmt);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  std::string error_;
  std::string lastError_;
  DamagedFileGuard damage_;
  std::optional<Result<std::filesystem::path>> damagedCopy_;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace morrowly::platform
