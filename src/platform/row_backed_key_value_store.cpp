/*
 * Serves one key-value view from two stores on the same SQLite connection: the plain key-value
 * table, and the task rows, which stand in for the tasks key when no text is stored under it.
 * Reading the tasks key goes to the rows only when the plain read succeeded and found nothing.
 * Writing or removing that key runs in one immediate transaction that also clears the rows, so the
 * stored text and the rows stepping aside commit or roll back together. Every other key passes
 * straight to the plain store.
 */
#include "platform/row_backed_key_value_store.h"

#include <sqlite3.h>

#include "core/tasks/task_document.h"
#include "platform/backup_copy.h"

namespace morrowly::platform {

namespace {

bool isTasksKey(std::string_view key) { return key == tasks::kTasksKey; }

}  // namespace

Result<std::optional<std::string>> RowBackedKeyValueStore::readItem(std::string_view key) {
  auto value = plain_.readItem(key);
  // A read error, a stored text or any other key returns the plain result as it is, so text stored
  // whole under the tasks key wins over the rows.
  if (!value || value.value() || !isTasksKey(key)) return value;
  return rows_.documentText();
}

std::optional<std::string> RowBackedKeyValueStore::getItem(std::string_view key) {
  auto item = readItem(key);
  // A read error is folded into "nothing stored" here; readItem keeps the two apart.
  if (!item) return std::nullopt;
  return std::move(item.value());
}

bool RowBackedKeyValueStore::hasItem(std::string_view key) {
  // For the tasks key this is also true when the rows' state could not be read.
  return plain_.hasItem(key) || (isTasksKey(key) && rows_.holdsDocument());
}

template <class Write>
bool RowBackedKeyValueStore::replaceTasksDocument(Write write) {
  sqlite3* db = plain_.handle();
  // A null handle means the plain store never opened, and nothing is written.
  if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  // The write, the clearing of the rows and the COMMIT must all succeed; otherwise the ROLLBACK
  // below undoes whichever part ran, so the text and the rows are never both left holding the
  // document.
  if (write() && rows_.forgetRows() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

bool RowBackedKeyValueStore::setItem(std::string_view key, std::string_view value) {
  if (!isTasksKey(key)) return plain_.setItem(key, value);
  return replaceTasksDocument([&] { return plain_.setItem(key, value); });
}

bool RowBackedKeyValueStore::removeItem(std::string_view key) {
  if (!isTasksKey(key)) return plain_.removeItem(key);
  return replaceTasksDocument([&] { return plain_.removeItem(key); });
}

bool RowBackedKeyValueStore::replaceItems(const Items& items) {
  bool tasks = false;
  // A single tasks key anywhere in the batch routes the whole batch through replaceTasksDocument.
  for (const auto& item : items) tasks = tasks || isTasksKey(item.first);
  const auto writeAll = [&] {
    // An item without a value removes its key; the first failed write stops the loop and makes the
    // caller roll back.
    for (const auto& [key, value] : items)
      if (!(value ? plain_.setItem(key, *value) : plain_.removeItem(key))) return false;
    return true;
  };
  // Without the tasks key the rows are left alone, but the batch still lands all or nothing in one
  // transaction.
  if (tasks) return replaceTasksDocument(writeAll);
  sqlite3* db = plain_.handle();
  if (!db || sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  if (writeAll() && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

Result<std::string> RowBackedKeyValueStore::keepCopy(std::string_view label) {
  auto copy = keepDatabaseCopy(plain_.handle(), label);
  if (!copy) return Error{copy.error()};
  // The copy's path is handed back as text.
  return copy.value().string();
}

}  // namespace morrowly::platform
