#include "platform/sqlite_task_rows.h"

#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <string_view>
#include <unordered_map>

#include "core/tasks/task_document.h"
#include "core/tasks/task_kind.h"

namespace morrowly::platform {

using nlohmann::json;
using tasks::Task;

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS task_rows (
  position INTEGER PRIMARY KEY,
  id TEXT NOT NULL, kind TEXT NOT NULL, title TEXT NOT NULL, done INTEGER NOT NULL,
  created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL,
  children_tasks TEXT, due_date INTEGER, end_date INTEGER, priority TEXT, critical INTEGER NOT NULL,
  block TEXT, category TEXT, description TEXT, notes TEXT, tags TEXT,
  class_location TEXT, class_grade TEXT, flat_class_location TEXT, flat_class_grade TEXT,
  recurrence TEXT, last_completed_at INTEGER, recurring_source_id TEXT, ics_uid TEXT, extra TEXT);
CREATE TABLE IF NOT EXISTS task_state (name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);
)sql";

constexpr const char* kColumns =
    "position, id, kind, title, done, created_at, updated_at, children_tasks, due_date, end_date, priority, critical, "
    "block, category, description, notes, tags, class_location, class_grade, flat_class_location, flat_class_grade, "
    "recurrence, last_completed_at, recurring_source_id, ics_uid, extra";

// The token row marks that the rows hold the document; the others are its small members.
constexpr const char* kTokenName = "token";
constexpr const char* kPendingName = "pendingDeletedIds";
constexpr const char* kPulledName = "lastPulledAt";

class Transaction {
 public:
  Transaction(sqlite3* db, const char* begin) : db_(db), open_(sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK) {}
  ~Transaction() {
    if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool open() const { return open_; }
  bool commit() {
    if (!open_) return false;
    open_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }

 private:
  sqlite3* db_;
  bool open_;
};

// Binds by the 1-based column index of kColumns.
class RowBinder {
 public:
  explicit RowBinder(sqlite3_stmt* stmt) : stmt_(stmt) {}
  // The text must outlive the statement's step: the caller's strings and static names do.
  void text(int i, std::string_view value) {
    sqlite3_bind_text(stmt_, i, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  }
  void text(int i, const std::string& value) { text(i, std::string_view(value)); }
  void text(int i, const tasks::OptionalText& value) {
    if (value) text(i, *value);
    else sqlite3_bind_null(stmt_, i);
  }
  void owned(int i, std::optional<std::string> value) {
    if (value) sqlite3_bind_text(stmt_, i, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(stmt_, i);
  }
  void integer(int i, std::int64_t value) { sqlite3_bind_int64(stmt_, i, value); }
  void instant(int i, const std::optional<time::Instant>& value) {
    if (value) integer(i, value->ms);
    else sqlite3_bind_null(stmt_, i);
  }

 private:
  sqlite3_stmt* stmt_;
};

class RowReader {
 public:
  explicit RowReader(sqlite3_stmt* stmt) : stmt_(stmt) {}
  bool null(int i) const { return sqlite3_column_type(stmt_, i) == SQLITE_NULL; }
  std::string text(int i) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return std::string(data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i)));
  }
  std::optional<std::string> optionalText(int i) const { return null(i) ? std::nullopt : std::optional(text(i)); }
  std::int64_t integer(int i) const { return sqlite3_column_int64(stmt_, i); }
  std::optional<time::Instant> instant(int i) const {
    return null(i) ? std::nullopt : std::optional(time::Instant{integer(i)});
  }
  std::string_view view(int i) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return {data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))};
  }
  json parsed(int i) const {
    if (null(i)) return json();
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return json::parse(data, data + sqlite3_column_bytes(stmt_, i), nullptr, false);
  }

 private:
  sqlite3_stmt* stmt_;
};

std::optional<std::string> listText(const std::vector<std::string>& list) {
  return list.empty() ? std::nullopt : std::optional(json(list).dump());
}

std::vector<std::string> textList(const json& list) {
  std::vector<std::string> out;
  if (list.is_array())
    for (const auto& item : list)
      if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

// Rules and tag lists repeat across many tasks (every completed occurrence copies its
// series'), so a load reads each distinct text once.
class LoadMemo {
 public:
  const std::optional<tasks::RecurrenceRule>& rule(const RowReader& row, int i) {
    return memo(rules_, row, i, [](const json& text) { return tasks::normalizeRecurrence(text); });
  }
  const std::vector<std::string>& list(const RowReader& row, int i) { return memo(lists_, row, i, textList); }

 private:
  template <class T, class Read>
  const T& memo(std::unordered_map<std::string, T>& seen, const RowReader& row, int i, Read read) {
    const std::string_view text = row.view(i);
    if (const auto it = seen.find(std::string(text)); it != seen.end()) return it->second;
    return seen.emplace(std::string(text), read(row.parsed(i))).first->second;
  }
  std::unordered_map<std::string, std::optional<tasks::RecurrenceRule>> rules_;
  std::unordered_map<std::string, std::vector<std::string>> lists_;
};

Task readTask(const RowReader& row, LoadMemo& memo) {
  Task task;
  task.id = row.text(1);
  task.kind = tasks::normalizeKind(json(row.text(2))).value_or(tasks::Kind::Task);
  task.title = row.text(3);
  task.done = row.integer(4) != 0;
  task.createdAt = time::Instant{row.integer(5)};
  task.updatedAt = time::Instant{row.integer(6)};
  task.childrenTasks = textList(row.parsed(7));
  task.dueDate = row.instant(8);
  task.endDate = row.instant(9);
  if (!row.null(10)) task.priority = tasks::priorityFromName(row.text(10));
  task.critical = row.integer(11) != 0;
  task.block = row.optionalText(12);
  task.category = row.optionalText(13);
  task.description = row.optionalText(14);
  task.notes = row.optionalText(15);
  if (!row.null(16)) task.tags = memo.list(row, 16);
  task.metadata = {row.optionalText(17), row.optionalText(18)};
  task.classLocation = row.optionalText(19);
  task.classGrade = row.optionalText(20);
  if (!row.null(21)) task.recurrence = memo.rule(row, 21);
  task.lastCompletedAt = row.instant(22);
  task.recurringSourceId = row.optionalText(23);
  task.icsUid = row.optionalText(24);
  if (const json extra = row.parsed(25); extra.is_object()) task.extra = extra;
  return task;
}

std::int64_t freshToken() {
  static std::mt19937_64 random{std::random_device{}()};
  return static_cast<std::int64_t>(random() >> 1);
}

}  // namespace

SqliteTaskRows::SqliteTaskRows(sqlite3* db) : db_(db) {
  const std::string upsert = std::string("INSERT OR REPLACE INTO task_rows(") + kColumns +
                             ") VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23,?24,?25,?26)";
  const std::string select = std::string("SELECT ") + kColumns + " FROM task_rows ORDER BY position";
  const auto prepare = [this](const std::string& sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  ready_ = db_ && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && prepare(upsert, &upsert_) &&
           prepare("DELETE FROM task_rows WHERE position = ?1", &remove_) && prepare(select, &selectRows_) &&
           prepare("SELECT name, value FROM task_state", &selectState_) &&
           prepare("INSERT OR REPLACE INTO task_state(name, value) VALUES(?1, ?2)", &setState_);
  if (!ready_) error_ = db_ ? sqlite3_errmsg(db_) : "no database";
}

SqliteTaskRows::~SqliteTaskRows() {
  for (auto* stmt : {upsert_, remove_, selectRows_, selectState_, setState_}) sqlite3_finalize(stmt);
}

std::optional<std::int64_t> SqliteTaskRows::storedToken() {
  std::optional<std::int64_t> token;
  while (sqlite3_step(selectState_) == SQLITE_ROW) {
    const RowReader row(selectState_);
    if (row.text(0) == kTokenName) token = std::stoll(row.text(1));
  }
  sqlite3_reset(selectState_);
  return token;
}

std::optional<tasks::LoadedRows> SqliteTaskRows::readRows() {
  tasks::LoadedRows loaded;
  bool marked = false;
  while (sqlite3_step(selectState_) == SQLITE_ROW) {
    const RowReader row(selectState_);
    const std::string name = row.text(0);
    if (name == kTokenName) {
      marked = true;
      token_ = std::stoll(row.text(1));
    } else if (name == kPendingName) {
      loaded.pendingDeletedIds = textList(row.parsed(1));
    } else if (name == kPulledName) {
      if (const json pulled = row.parsed(1); pulled.is_string()) loaded.lastPulledAt = pulled.get<std::string>();
    }
  }
  sqlite3_reset(selectState_);
  if (!marked) return std::nullopt;
  LoadMemo memo;
  while (sqlite3_step(selectRows_) == SQLITE_ROW) {
    const RowReader row(selectRows_);
    loaded.positions.push_back(row.integer(0));
    loaded.tasks.push_back(readTask(row, memo));
  }
  sqlite3_reset(selectRows_);
  return loaded;
}

std::optional<tasks::LoadedRows> SqliteTaskRows::load() {
  if (!ready_) return std::nullopt;
  Transaction read(db_, "BEGIN");
  token_.reset();
  return readRows();
}

bool SqliteTaskRows::holdsDocument() { return ready_ && storedToken().has_value(); }

std::optional<std::string> SqliteTaskRows::documentText() {
  if (!ready_) return std::nullopt;
  Transaction read(db_, "BEGIN");
  const auto token = token_;
  auto loaded = readRows();
  token_ = token;  // reading for someone else does not bring this connection up to date
  if (!loaded) return std::nullopt;
  return tasks::taskDocumentText({loaded->tasks, loaded->positions, loaded->pendingDeletedIds, loaded->lastPulledAt});
}

bool SqliteTaskRows::writeRow(std::int64_t position, const Task& task) {
  RowBinder bind(upsert_);
  bind.integer(1, position);
  bind.text(2, task.id);
  bind.text(3, tasks::kindName(task.kind));
  bind.text(4, task.title);
  bind.integer(5, task.done);
  bind.integer(6, task.createdAt.ms);
  bind.integer(7, task.updatedAt.ms);
  bind.owned(8, listText(task.childrenTasks));
  bind.instant(9, task.dueDate);
  bind.instant(10, task.endDate);
  bind.owned(11, task.priority ? std::optional(std::string(tasks::priorityName(*task.priority))) : std::nullopt);
  bind.integer(12, task.critical);
  bind.text(13, task.block);
  bind.text(14, task.category);
  bind.text(15, task.description);
  bind.text(16, task.notes);
  bind.owned(17, listText(task.tags));
  bind.text(18, task.metadata.location);
  bind.text(19, task.metadata.grade);
  bind.text(20, task.classLocation);
  bind.text(21, task.classGrade);
  bind.owned(22, task.recurrence ? std::optional(tasks::toStoredJson(*task.recurrence).dump()) : std::nullopt);
  bind.instant(23, task.lastCompletedAt);
  bind.text(24, task.recurringSourceId);
  bind.text(25, task.icsUid);
  bind.owned(26, task.extra.is_object() && !task.extra.empty() ? std::optional(task.extra.dump()) : std::nullopt);
  // Every parameter is bound above, so nothing of the previous row can linger.
  const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
  sqlite3_reset(upsert_);
  return ok;
}

bool SqliteTaskRows::writeBookkeeping(const tasks::TaskRowsView& whole) {
  const auto set = [this](const char* name, const std::string& value) {
    sqlite3_bind_text(setState_, 1, name, -1, SQLITE_STATIC);
    sqlite3_bind_text(setState_, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(setState_) == SQLITE_DONE;
    sqlite3_reset(setState_);
    return ok;
  };
  return set(kPendingName, json(whole.pendingDeletedIds).dump()) &&
         set(kPulledName, whole.lastPulledAt ? json(*whole.lastPulledAt).dump() : "null");
}

bool SqliteTaskRows::writeToken(std::int64_t token) {
  const std::string text = std::to_string(token);
  sqlite3_bind_text(setState_, 1, kTokenName, -1, SQLITE_STATIC);
  sqlite3_bind_text(setState_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  const bool ok = sqlite3_step(setState_) == SQLITE_DONE;
  sqlite3_reset(setState_);
  return ok;
}

bool SqliteTaskRows::clear() {
  return sqlite3_exec(db_, "DELETE FROM task_rows; DELETE FROM task_state;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteTaskRows::writeAll(const tasks::TaskRowsView& whole) {
  // The document may be stored whole under the key-value table (a raw write or a moved
  // legacy key): from now on the rows hold it.
  if (!clear() || sqlite3_exec(db_, (std::string("DELETE FROM kv WHERE key = '") + tasks::kTasksKey + "'").c_str(),
                               nullptr, nullptr, nullptr) != SQLITE_OK)
    return false;
  for (std::size_t i = 0; i < whole.tasks.size(); ++i)
    if (!writeRow(whole.positions[i], whole.tasks[i])) return false;
  return writeBookkeeping(whole);
}

bool SqliteTaskRows::commit(const tasks::TaskChanges& changes, const tasks::TaskRowsView& whole) {
  if (!ready_) return false;
  Transaction write(db_, "BEGIN IMMEDIATE");
  bool ok = write.open();
  if (ok && (changes.everything || !token_ || storedToken() != token_)) {
    ok = writeAll(whole);
  } else if (ok) {
    for (const auto position : changes.removed) {
      sqlite3_bind_int64(remove_, 1, position);
      ok = ok && sqlite3_step(remove_) == SQLITE_DONE;
      sqlite3_reset(remove_);
    }
    for (const auto position : changes.written) {
      const auto it = std::lower_bound(whole.positions.begin(), whole.positions.end(), position);
      if (it != whole.positions.end() && *it == position)
        ok = ok && writeRow(position, whole.tasks[static_cast<std::size_t>(it - whole.positions.begin())]);
    }
    if (changes.bookkeeping) ok = ok && writeBookkeeping(whole);
  }
  const std::int64_t token = freshToken();
  ok = ok && writeToken(token) && write.commit();
  // After a failure nothing is known of the stored rows: the next change rewrites them all.
  token_ = ok ? std::optional(token) : std::nullopt;
  return ok;
}

}  // namespace morrowly::platform
