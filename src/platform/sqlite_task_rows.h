#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/tasks/task_rows.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morrowly::platform {

// The task store's document kept as one row per task (typed columns) and a few rows of
// bookkeeping, in the same database as the key-value table. A change writes only the rows
// it touched, in one transaction. A random token, renewed by every write, tells whether
// someone else (another window, the command line's raw access) wrote the document since
// this connection last did; then the next change rewrites everything, so the last writer
// wins as with a whole document.
class SqliteTaskRows : public tasks::TaskRowStore {
 public:
  explicit SqliteTaskRows(sqlite3* db);
  ~SqliteTaskRows() override;
  SqliteTaskRows(const SqliteTaskRows&) = delete;
  SqliteTaskRows& operator=(const SqliteTaskRows&) = delete;

  bool ready() const { return ready_; }
  const std::string& error() const { return error_; }

  std::optional<tasks::LoadedRows> load() override;
  bool commit(const tasks::TaskChanges& changes, const tasks::TaskRowsView& whole) override;

  // For the key-value view of "morrowly-tasks": the document the rows hold, if any.
  std::optional<std::string> documentText();
  bool holdsDocument();
  // Forgets the rows inside the caller's transaction (the document is now stored whole).
  bool clear();

 private:
  std::optional<std::int64_t> storedToken();
  bool writeAll(const tasks::TaskRowsView& whole);
  bool writeRow(std::int64_t position, const tasks::Task& task);
  bool writeBookkeeping(const tasks::TaskRowsView& whole);
  bool writeToken(std::int64_t token);
  std::optional<tasks::LoadedRows> readRows();

  sqlite3* db_;
  bool ready_ = false;
  std::string error_;
  // The token of the last write this connection made or read; none before a load of rows.
  std::optional<std::int64_t> token_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* selectRows_ = nullptr;
  sqlite3_stmt* selectState_ = nullptr;
  sqlite3_stmt* setState_ = nullptr;
};

}  // namespace morrowly::platform
