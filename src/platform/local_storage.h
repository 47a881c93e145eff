#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/row_backed_key_value_store.h"
#include "platform/sqlite_key_value_store.h"
#include "platform/sqlite_task_rows.h"

namespace morrowly::platform {

// The one database file of a data folder: the key-value table every store uses and the
// task rows beneath "morrowly-tasks", on one connection.
class LocalStorage {
 public:
  explicit LocalStorage(const std::filesystem::path& file) : plain_(file), rows_(plain_), keyValues_(plain_, rows_) {}

  bool available() const { return plain_.available() && rows_.ready(); }
  const std::string& error() const { return plain_.available() ? rows_.error() : plain_.error(); }
  // Set when the file was too damaged to open: where its copy was kept, or why it was not.
  const std::optional<Result<std::filesystem::path>>& damagedCopy() const { return plain_.damagedCopy(); }
  KeyValueStore& keyValues() { return keyValues_; }
  tasks::TaskRowStore& taskRows() { return rows_; }

 private:
  SqliteKeyValueStore plain_;
  SqliteTaskRows rows_;
  RowBackedKeyValueStore keyValues_;
};

}  // namespace morrowly::platform
