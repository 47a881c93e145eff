#pragma once

#include "core/state/key_value_store.h"
#include "platform/sqlite_key_value_store.h"
#include "platform/sqlite_task_rows.h"

namespace morrowly::platform {

// The key-value storage as every reader sees it, with "morrowly-tasks" served from the
// task rows: reading it gives the whole document, writing it stores the text as given
// (the rows then step aside until the task store's next change takes the document back).
class RowBackedKeyValueStore : public KeyValueStore {
 public:
  RowBackedKeyValueStore(SqliteKeyValueStore& plain, SqliteTaskRows& rows) : plain_(plain), rows_(rows) {}

  bool available() const override { return plain_.available(); }
  std::optional<std::string> getItem(std::string_view key) override;
  Result<std::optional<std::string>> readItem(std::string_view key) override;
  bool hasItem(std::string_view key) override;
  bool setItem(std::string_view key, std::string_view value) override;
  bool removeItem(std::string_view key) override;
  std::string lastError() const override { return plain_.lastError(); }
  std::optional<std::string> keepAside(std::string_view key, std::string_view text) override {
    return plain_.keepAside(key, text);
  }
  // One transaction; "morrowly-tasks" is stored as text and its rows step aside.
  bool replaceItems(const Items& items) override;
  // The whole database, copied by SQLite beside the file.
  Result<std::string> keepCopy(std::string_view label) override;

 private:
  // Runs a write of "morrowly-tasks" together with forgetting the rows, in one transaction.
  template <class Write>
  bool replaceTasksDocument(Write write);

  SqliteKeyValueStore& plain_;
  SqliteTaskRows& rows_;
};

}  // namespace morrowly::platform
