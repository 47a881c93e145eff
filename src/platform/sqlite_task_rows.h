#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/result.h"
#include "core/tasks/task_rows.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morrowly::platform {

class SqliteKeyValueStore;

// The task store's document kept as one row per task (typed columns) and a few rows of
// bookkeeping, in the same database as the key-value table. A change writes only the rows
// it touched, in one transaction. A random token, renewed by every write, tells whether
// someone else (another window, the command line's raw access) wrote the document since
// this connection last read or wrote it: then the store reads it again, and a write that
// would go over their rows is refused.
//
// A damaged file loses only what its damaged pages hold: the rows around them are read,
// a copy of the file is kept, and the damaged tables are set aside inside the file (never
// emptied) while what could be read goes on in fresh ones.
class SqliteTaskRows : public tasks::TaskRowStore {
 public:
  explicit SqliteTaskRows(SqliteKeyValueStore& plain);
  ~SqliteTaskRows() override;
  SqliteTaskRows(const SqliteTaskRows&) = delete;
  SqliteTaskRows& operator=(const SqliteTaskRows&) = delete;

  bool ready() const { return ready_; }
  const std::string& error() const { return error_; }

  std::optional<tasks::LoadedRows> load() override;
  bool commit(const tasks::TaskChanges& changes, const tasks::TaskRowsView& whole) override;
  std::string lastError() const override { return lastError_; }
  bool changedElsewhere() override;

  // For the key-value view of "morrowly-tasks": the document the rows hold, if any, or an
  // error when the rows cannot be read.
  Result<std::optional<std::string>> documentText();
  bool holdsDocument();
  // Forgets the rows inside the caller's transaction: the document is now stored whole
  // under the key, written on this connection.
  bool forgetRows();

 private:
  struct Read;
  struct StoredToken {
    bool read = false;
    std::optional<std::int64_t> token;
  };
  // Whether the table reads at a position, and the first position from there on.
  struct Seek {
    bool readable = false;
    std::optional<std::int64_t> first;
  };
  StoredToken storedToken();
  std::int64_t dataVersion();
  Read readAll();
  void readState(Read& read);
  // Reads every task row in order. A stretch of the table the file cannot give (a damaged
  // page) is skipped: the scan goes on at the next position that reads, so only the rows
  // on damaged pages are missed.
  void scanRows(Read& read);
  Seek seek(std::int64_t from);
  std::optional<std::int64_t> nextReadablePosition(std::int64_t after);
  // Moves the damaged tables aside and stores what could be read in fresh ones.
  bool setDamagedTablesAside(const tasks::LoadedRows& loaded);
  bool clearRows();
  bool writeRows(const tasks::TaskRowsView& whole);
  bool writeAll(const tasks::TaskRowsView& whole);
  bool writeRow(std::int64_t position, const tasks::Task& task);
  bool writeBookkeeping(const tasks::TaskRowsView& whole);
  bool writeToken(std::int64_t token);

  SqliteKeyValueStore& plain_;
  sqlite3* db_;
  bool ready_ = false;
  std::string error_;
  std::string lastError_;
  // The token of the last write this connection made or read; none before a load of rows.
  std::optional<std::int64_t> token_;
  // The database's data_version when the token was last compared: unchanged means no other
  // connection wrote since.
  std::int64_t seenVersion_ = -1;
  // The document was written whole on this connection (which data_version does not count).
  bool replacedHere_ = false;
  // Someone else wrote: nothing is written until the rows are read again.
  bool stale_ = false;
  // A change failed: the stored rows no longer follow from the changes, so the next one
  // writes everything.
  bool rewriteAll_ = false;
  // Rows could not be read and could not be set aside: writing could destroy them.
  std::string refusal_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* selectFrom_ = nullptr;
  sqlite3_stmt* probe_ = nullptr;
  sqlite3_stmt* selectState_ = nullptr;
  sqlite3_stmt* setState_ = nullptr;
  sqlite3_stmt* dataVersion_ = nullptr;
};

}  // namespace morrowly::platform
