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
  explicit LocalStorage(const std::filesystem::path& file)
      : plain_(file), rows_(plain_.handle()), keyValues_(plain_, rows_) {}

  bool available() const { return plain_.available() && rows_.ready(); }
  const std::string& error() const { return plain_.available() ? rows_.error() : plain_.error(); }
  KeyValueStore& keyValues() { return keyValues_; }
  tasks::TaskRowStore& taskRows() { return rows_; }

 private:
  SqliteKeyValueStore plain_;
  SqliteTaskRows rows_;
  RowBackedKeyValueStore keyValues_;
};

}  // namespace morrowly::platform
