/*
 * Stores the task document as one row per task plus a small state table, on the plain store's
 * SQLite connection. load reads both tables in one transaction and remembers the stored token and
 * data_version. commit opens an immediate transaction and refuses if the stored token differs from
 * the one this store last saw; otherwise it writes only the changed positions (or everything) and
 * then a fresh token. A read that meets damage skips only the unreadable stretch of positions and
 * records unreadable rows as raw JSON. Where it can, it renames the damaged tables aside and
 * rewrites what was read. changedElsewhere and holdsDocument consult the same token, so writes by
 * other connections and whole-document writes through the key-value store are noticed.
 */
#include "platform/sqlite_task_rows.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <random>
#include <string_view>
#include <unordered_map>

#include "core/base/bounded_json.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_kind.h"
#include "platform/sqlite_key_value_store.h"

namespace morrowly::platform {

using nlohmann::json;
using tasks::Task;

namespace {

// position is the INTEGER PRIMARY KEY, so it is the rowid and a scan by position follows the
// table's order; NULL columns hold absent optional fields, and the list, rule and extra columns
// hold JSON text.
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

// This order fixes the indexes: RowBinder counts them from 1 and RowReader from 0, so id is bound
// as 2 and read as 1.
constexpr const char* kColumns =
    "position, id, kind, title, done, created_at, updated_at, children_tasks, due_date, end_date, priority, critical, "
    "block, category, description, notes, tags, class_location, class_grade, flat_class_location, flat_class_grade, "
    "recurrence, last_completed_at, recurring_source_id, ics_uid, extra";

// The token row marks that the rows hold the document; the others are its small members.
constexpr const char* kTokenName = "token";
// pendingDeletedIds holds a JSON array of texts, and lastPulledAt a JSON string or the text null.
constexpr const char* kPendingName = "pendingDeletedIds";
constexpr const char* kPulledName = "lastPulledAt";

// kFirst starts a scan below every possible position; kLast bounds the search for a readable
// position.
constexpr std::int64_t kFirst = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();

// Scoped transaction: opened by the given BEGIN statement and rolled back by the destructor unless
// commit ran; a BEGIN that fails leaves it closed, so neither ROLLBACK nor COMMIT is sent.
class Transaction {
 public:
  Transaction(sqlite3* db, const char* begin)
      : db_(db), open_(sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK) {}
  ~Transaction() {
    if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  bool open() const { return open_; }
  // On failure rolls back and leaves the reason in `error`.
  bool commit(std::string& error) {
    if (!open_) return false;
    // open_ is cleared first, so the destructor never sends a second ROLLBACK after the one below.
    open_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db_);
    // A failed COMMIT (for example SQLITE_BUSY) can leave the transaction active; ROLLBACK ends
    // it, so the connection is not left inside it.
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
  // An absent text becomes SQL NULL, which RowReader::optionalText turns back into an absent
  // field.
  void text(int i, const tasks::OptionalText& value) {
    if (value) text(i, *value);
    else sqlite3_bind_null(stmt_, i);
  }
  // The string is taken by value and bound SQLITE_TRANSIENT, so SQLite copies the temporary JSON
  // or name before it is destroyed at the end of this call.
  void owned(int i, std::optional<std::string> value) {
    if (value) sqlite3_bind_text(stmt_, i, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    else sqlite3_bind_null(stmt_, i);
  }
  void integer(int i, std::int64_t value) { sqlite3_bind_int64(stmt_, i, value); }
  void instant(int i, const std::optional<time::Instant>& value) {
    // Instants are stored as their integer milliseconds.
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
  std::string text(int i) const { return std::string(view(i)); }
  std::optional<std::string> optionalText(int i) const { return null(i) ? std::nullopt : std::optional(text(i)); }
  std::int64_t integer(int i) const { return sqlite3_column_int64(stmt_, i); }
  std::optional<time::Instant> instant(int i) const {
    return null(i) ? std::nullopt : std::optional(time::Instant{integer(i)});
  }
  std::string_view view(int i) const {
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    // column_bytes is called after column_text, so it counts the text's bytes; a NULL column gives
    // an empty view.
    return {data ? data : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))};
  }
  // A NULL column parses to a JSON null, which every caller rejects or treats as absent.
  json parsed(int i) const { return null(i) ? json() : parseBoundedJson(view(i)); }

 private:
  sqlite3_stmt* stmt_;
};

// The row under the statement as it is stored, every column by name, for keeping it aside.
std::string rawRow(sqlite3_stmt* stmt) {
  const RowReader row(stmt);
  json raw = json::object();
  for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
    const char* name = sqlite3_column_name(stmt, i);
    // Each value keeps its stored type, so a damaged row is recorded as it is rather than as
    // readTask understood it.
    switch (sqlite3_column_type(stmt, i)) {
      case SQLITE_NULL: raw[name] = nullptr; break;
      case SQLITE_INTEGER: raw[name] = row.integer(i); break;
      case SQLITE_FLOAT: raw[name] = sqlite3_column_double(stmt, i); break;
      default: raw[name] = row.text(i);
    }
  }
  // error_handler_t::replace makes dump replace invalid UTF-8 bytes instead of throwing.
  return raw.dump(-1, ' ', false, json::error_handler_t::replace);
}

// An empty list is stored as NULL, and readTask then leaves the field at Task's default.
std::optional<std::string> listText(const std::vector<std::string>& list) {
  return list.empty() ? std::nullopt : std::optional(json(list).dump());
}

// A stored list of texts; nullopt when the stored value is not one.
std::optional<std::vector<std::string>> textList(const json& list) {
  // Any element that is not a string rejects the whole list, so the row is reported rather than
  // partly read.
  if (!list.is_array()) return std::nullopt;
  std::vector<std::string> out;
  out.reserve(list.size());
  for (const auto& item : list) {
    if (!item.is_string()) return std::nullopt;
    out.push_back(item.get<std::string>());
  }
  return out;
}

// A token this program wrote; a damaged one still marks the rows as holding the document.
std::int64_t tokenOf(std::string_view text) {
  std::int64_t token = 0;
  // Text that does not begin with a number, or is out of range, leaves token at 0; a numeric
  // prefix gives that prefix.
  std::from_chars(text.data(), text.data() + text.size(), token);
  return token;
}

// Rules and tag lists repeat across many tasks (every completed occurrence copies its
// series'), so a load reads each distinct text once.
class LoadMemo {
 public:
  // A rule that fails to normalize is memoized as nullopt too, so the same bad text is parsed only
  // once.
  const std::optional<tasks::RecurrenceRule>& rule(const RowReader& row, int i) {
    return memo(rules_, row, i, [](const json& text) { return tasks::normalizeRecurrence(text); });
  }
  const std::optional<std::vector<std::string>>& list(const RowReader& row, int i) {
    return memo(lists_, row, i, textList);
  }

 private:
  template <class T, class Read>
  const T& memo(std::unordered_map<std::string, T>& seen, const RowReader& row, int i, Read read) {
    const std::string_view text = row.view(i);
    if (const auto it = seen.find(std::string(text)); it != seen.end()) return it->second;
    // References to unordered_map values stay valid across later insertions, so the returned
    // reference lasts as long as the memo.
    return seen.emplace(std::string(text), read(row.parsed(i))).first->second;
  }
  std::unordered_map<std::string, std::optional<tasks::RecurrenceRule>> rules_;
  std::unordered_map<std::string, std::optional<std::vector<std::string>>> lists_;
};

// One row as a task. A column that cannot be read leaves its field empty and sets `unreadable`.
Task readTask(const RowReader& row, LoadMemo& memo, bool& unreadable) {
  Task task;
  task.id = row.text(1);
  const auto kind = tasks::normalizeKind(json(row.text(2)));
  // This is the first assignment to the flag; every later check only sets it and never clears it.
  unreadable = !kind;
  // An unknown kind still gives a task, with Kind::Task in its place, so the row's other fields
  // are kept.
  task.kind = kind.value_or(tasks::Kind::Task);
  task.title = row.text(3);
  task.done = row.integer(4) != 0;
  task.createdAt = time::Instant{row.integer(5)};
  task.updatedAt = time::Instant{row.integer(6)};
  // A NULL list column means there is no list; only a present list that cannot be parsed makes the
  // row unreadable.
  if (!row.null(7)) {
    const auto& children = memo.list(row, 7);
    if (children) task.childrenTasks = *children;
    else unreadable = true;
  }
  task.dueDate = row.instant(8);
  task.endDate = row.instant(9);
  if (!row.null(10)) {
    task.priority = tasks::priorityFromName(row.view(10));
    unreadable = unreadable || !task.priority;
  }
  task.critical = row.integer(11) != 0;
  task.block = row.optionalText(12);
  task.category = row.optionalText(13);
  task.description = row.optionalText(14);
  task.notes = row.optionalText(15);
  if (!row.null(16)) {
    const auto& tags = memo.list(row, 16);
    if (tags) task.tags = *tags;
    else unreadable = true;
  }
  // Columns 17 and 18 fill metadata, and 19 and 20 the task's own class fields, mirroring the
  // bound indexes 18 to 21 in writeRow.
  task.metadata = {row.optionalText(17), row.optionalText(18)};
  task.classLocation = row.optionalText(19);
  task.classGrade = row.optionalText(20);
  if (!row.null(21)) {
    const auto& rule = memo.rule(row, 21);
    if (rule) task.recurrence = rule;
    else unreadable = true;
  }
  task.lastCompletedAt = row.instant(22);
  task.recurringSourceId = row.optionalText(23);
  task.icsUid = row.optionalText(24);
  if (!row.null(25)) {
    // Anything but a JSON object is reported as unreadable, and extra keeps its default.
    json extra = row.parsed(25);
    if (extra.is_object()) task.extra = std::move(extra);
    else unreadable = true;
  }
  return task;
}

std::int64_t freshToken() {
  // The generator is seeded once per process from random_device and is shared by every store.
  static std::mt19937_64 random{std::random_device{}()};
  // Shifting right by one clears the top bit, so a token is never negative.
  return static_cast<std::int64_t>(random() >> 1);
}

}  // namespace

// What one read of the rows found; `failure` is the first SQLite error met (SQLITE_OK when
// everything could be read).
struct SqliteTaskRows::Read {
  // Set when the state table holds a token row, and also when the state could not be read at all.
  bool marked = false;
  std::optional<std::int64_t> token;
  tasks::LoadedRows rows;
  int failure = SQLITE_OK;
};

// The statements are prepared on the plain store's connection, so the rows share its transactions;
// RowBackedKeyValueStore relies on this to clear them inside its own transaction.
SqliteTaskRows::SqliteTaskRows(SqliteKeyValueStore& plain) : plain_(plain), db_(plain.handle()) {
  const std::string upsert =
      std::string("INSERT OR REPLACE INTO task_rows(") + kColumns +
      ") VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,?21,?22,?23,?24,?25,?26)";
  const std::string selectFrom = std::string("SELECT ") + kColumns +
                                 " FROM task_rows WHERE position >= ?1 ORDER BY position";
  const auto prepare = [this](const std::string& sql, sqlite3_stmt** stmt) {
    return sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
  };
  // ready_ holds only when the schema and all seven statements succeed; a null handle from a
  // failed open stops at the first test, and sqlite3_finalize accepts the statements left null.
  ready_ = db_ && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK && prepare(upsert, &upsert_) &&
           prepare("DELETE FROM task_rows WHERE position = ?1", &remove_) && prepare(selectFrom, &selectFrom_) &&
           prepare("SELECT position FROM task_rows WHERE position >= ?1 ORDER BY position LIMIT 1", &probe_) &&
           prepare("SELECT name, value FROM task_state", &selectState_) &&
           prepare("INSERT OR REPLACE INTO task_state(name, value) VALUES(?1, ?2)", &setState_) &&
           prepare("PRAGMA data_version", &dataVersion_);
  if (!ready_) error_ = db_ ? sqlite3_errmsg(db_) : "no database";
}

SqliteTaskRows::~SqliteTaskRows() {
  for (auto* stmt : {upsert_, remove_, selectFrom_, probe_, selectState_, setState_, dataVersion_})
    sqlite3_finalize(stmt);
}

// The whole state table is scanned for the token row; read is false when the scan ended in an
// error, so the token is then unknown rather than absent.
SqliteTaskRows::StoredToken SqliteTaskRows::storedToken() {
  StoredToken stored;
  int rc;
  while ((rc = sqlite3_step(selectState_)) == SQLITE_ROW) {
    const RowReader row(selectState_);
    if (row.view(0) == kTokenName) stored.token = tokenOf(row.view(1));
  }
  sqlite3_reset(selectState_);
  stored.read = rc == SQLITE_DONE;
  return stored;
}

std::int64_t SqliteTaskRows::dataVersion() {
  const std::int64_t version = sqlite3_step(dataVersion_) == SQLITE_ROW ? sqlite3_column_int64(dataVersion_, 0) : -1;
  sqlite3_reset(dataVersion_);
  return version;
}

void SqliteTaskRows::readState(Read& read) {
  auto& rows = read.rows;
  int rc;
  while ((rc = sqlite3_step(selectState_)) == SQLITE_ROW) {
    const RowReader row(selectState_);
    const std::string_view name = row.view(0);
    if (name == kTokenName) {
      read.marked = true;
      read.token = tokenOf(row.view(1));
    } else if (name == kPendingName) {
      // A pending list that is not a list of texts is kept aside raw, and pendingDeletedIds keeps
      // its default.
      if (auto ids = textList(row.parsed(1))) rows.pendingDeletedIds = std::move(*ids);
      else rows.damage.unreadableValues.push_back(rawRow(selectState_));
    } else if (name == kPulledName) {
      // writeBookkeeping stores lastPulledAt as JSON, a string or null; anything else is kept
      // aside raw.
      const json pulled = row.parsed(1);
      if (pulled.is_string()) rows.lastPulledAt = pulled.get<std::string>();
      else if (!pulled.is_null()) rows.damage.unreadableValues.push_back(rawRow(selectState_));
    }
  }
  sqlite3_reset(selectState_);
  if (rc != SQLITE_DONE) {
    read.failure = rc;
    read.marked = true;  // unknown: the rows may well hold the document
  }
}

// Rows are read in position order. When a step fails, the first error is recorded, the scan works
// out where it stopped, and it resumes at the next position that reads again. One damaged stretch
// therefore does not hide every later task.
void SqliteTaskRows::scanRows(Read& read) {
  auto& rows = read.rows;
  LoadMemo memo;
  std::int64_t from = kFirst;
  while (true) {
    sqlite3_bind_int64(selectFrom_, 1, from);
    int rc;
    while ((rc = sqlite3_step(selectFrom_)) == SQLITE_ROW) {
      const RowReader row(selectFrom_);
      bool unreadable = false;
      // The position is pushed just before its task, so positions and tasks stay parallel by
      // index.
      rows.positions.push_back(row.integer(0));
      rows.tasks.push_back(readTask(row, memo, unreadable));
      if (unreadable) rows.damage.unreadableValues.push_back(rawRow(selectFrom_));
    }
    sqlite3_reset(selectFrom_);
    // DONE ends the scan normally, including at the end of a resumed pass.
    if (rc == SQLITE_DONE) return;
    if (read.failure == SQLITE_OK) read.failure = rc;
    // Go on past the last row read; when this pass read none, past the row it stopped at
    // (its position may be readable while the rest of it is not).
    std::int64_t after = from;
    if (!rows.positions.empty() && rows.positions.back() >= from) after = rows.positions.back();
    else if (const auto at = seek(from); at.readable && at.first) after = *at.first;
    // For example, positions 1 to 10 read and the next step fails: after is 10, and
    // nextReadablePosition probes 11, 13, 17, 25 and so on until a seek succeeds, then halves
    // back.
    const auto next = nextReadablePosition(after);
    // Nothing reads again up to the largest position, so the scan keeps what it has.
    if (!next) return;
    from = *next;
  }
}

// readable says whether the first position at or after `from` could be found; first is that
// position, or unset when there is none.
SqliteTaskRows::Seek SqliteTaskRows::seek(std::int64_t from) {
  sqlite3_bind_int64(probe_, 1, from);
  Seek at;
  const int rc = sqlite3_step(probe_);
  at.readable = rc == SQLITE_ROW || rc == SQLITE_DONE;
  if (rc == SQLITE_ROW) at.first = sqlite3_column_int64(probe_, 0);
  sqlite3_reset(probe_);
  return at;
}

std::optional<std::int64_t> SqliteTaskRows::nextReadablePosition(std::int64_t after) {
  // Ever wider steps find a position past the damage from which the table reads again;
  // halving then finds the first such position, so only the damaged stretch is skipped.
  // Positions are compared as unsigned offsets, which cannot overflow.
  const auto offset = [](std::int64_t from, std::int64_t to) {
    // Unsigned subtraction gives the distance modulo 2^64, which is the true distance whenever
    // `to` is not below `from`, as in every use here.
    return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from);
  };
  const auto plus = [](std::int64_t from, std::uint64_t n) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + n);
  };
  std::int64_t bad = after, good = 0;
  // The step doubles up to 2^62, and each candidate is clamped to kLast, so the loop ends at the
  // latest when bad reaches kLast.
  for (std::uint64_t step = 1;; step = std::min(step * 2, std::uint64_t{1} << 62)) {
    if (bad == kLast) return std::nullopt;
    const std::int64_t candidate = plus(bad, std::min(step, offset(bad, kLast)));
    if (seek(candidate).readable) {
      good = candidate;
      break;
    }
    bad = candidate;
  }
  // bad stays unreadable (or at the starting point) and good stays readable while the gap halves;
  // when they are adjacent, good is returned.
  while (offset(bad, good) > 1) {
    const std::int64_t middle = plus(bad, offset(bad, good) / 2);
    (seek(middle).readable ? good : bad) = middle;
  }
  return good;
}

SqliteTaskRows::Read SqliteTaskRows::readAll() {
  Read read;
  readState(read);
  // The rows are scanned only when the state holds a token or could not be read; without a token
  // row their contents are ignored.
  if (read.marked) scanRows(read);
  return read;
}

std::optional<tasks::LoadedRows> SqliteTaskRows::load() {
  if (!ready_) return std::nullopt;
  Read read;
  {
    // Both tables and the data version are read inside one transaction, so a commit elsewhere
    // cannot land between them; the closing brace ends it by rollback, as nothing was written.
    Transaction snapshot(db_, "BEGIN");
    seenVersion_ = dataVersion();
    read = readAll();
  }
  token_ = read.token;
  // A load resets change tracking: what was read is now what this store takes to be stored.
  stale_ = replacedHere_ = rewriteAll_ = false;
  // Without a token row the rows do not hold the document, so there is nothing to load from them.
  if (!read.marked) return std::nullopt;
  if (read.failure == SQLITE_OK) return std::move(read.rows);

  // Rows that could not be read are kept: in a copy of the file and in the file itself.
  auto& damage = read.rows.damage;
  damage.unreadableRows = plain_.readFailure(read.failure);
  // A failure that is not damage refuses saving. Damage is copied instead and the damaged tables
  // renamed aside, and saving is refused only if either step fails.
  if (!isDamage(read.failure)) {
    refusal_ = "Changes to the tasks are not saved until Morrowly starts again: some saved tasks could not be read (" +
               std::string(sqlite3_errstr(read.failure)) + ")";
  } else if (!plain_.damage().keepCopy() || !setDamagedTablesAside(read.rows)) {
    refusal_ = "Changes to the tasks are not saved, so that the tasks the damaged data file still holds are not lost";
  }
  return std::move(read.rows);
}

bool SqliteTaskRows::setDamagedTablesAside(const tasks::LoadedRows& loaded) {
  // Renaming touches only the schema, never the damaged pages; the renamed tables keep
  // every row that could not be read. The fresh tables hold what could.
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // A millisecond timestamp names the set-aside pair, so set-asides at different moments get
  // distinct names.
  const std::string suffix = "_damaged_" + std::to_string(stamp);
  const std::string rename = "ALTER TABLE task_rows RENAME TO task_rows" + suffix +
                             "; ALTER TABLE task_state RENAME TO task_state" + suffix + ";";
  const std::int64_t token = freshToken();
  Transaction write(db_, "BEGIN IMMEDIATE");
  // The rename, the fresh schema, the rewrite of the readable rows and a new token commit
  // together; a failure at any step leaves the Transaction to roll back, and load then refuses
  // saving.
  const bool ok = write.open() && sqlite3_exec(db_, rename.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                  writeRows({loaded.tasks, loaded.positions, loaded.pendingDeletedIds, loaded.lastPulledAt}) &&
                  writeToken(token) && write.commit(lastError_);
  // The new token becomes the one this store expects, so its next commit is not taken for a change
  // made elsewhere.
  if (ok) token_ = token;
  return ok;
}

bool SqliteTaskRows::changedElsewhere() {
  if (!ready_) return false;
  // stale_ is cleared only by load, so once another writer is seen every call answers true.
  if (stale_) return true;
  // data_version does not move for this connection's own commits, so replacedHere_ forces the
  // token check after forgetRows cleared the rows through this connection.
  if (!replacedHere_ && dataVersion() == seenVersion_) return false;
  // Some connection wrote, or this one stored the document whole: only the token says
  // whether the tasks changed.
  replacedHere_ = false;
  seenVersion_ = dataVersion();
  const auto stored = storedToken();
  // An unreadable state or a different token means the stored tasks are not the ones in memory;
  // cleared rows have no token, which differs from any token this store holds.
  stale_ = !stored.read || stored.token != token_;
  return stale_;
}

bool SqliteTaskRows::holdsDocument() {
  if (!ready_) return false;
  const auto stored = storedToken();
  // When the state cannot be read, the rows are taken to hold the document, so the key is not
  // treated as absent.
  return !stored.read || stored.token.has_value();
}

Result<std::optional<std::string>> SqliteTaskRows::documentText() {
  if (!ready_) return std::optional<std::string>();
  Read read;
  {
    Transaction snapshot(db_, "BEGIN");
    read = readAll();
  }
  // Any read error makes the whole result an error, unlike load, which keeps what it could read;
  // callers never get a text that leaves out unreadable rows.
  if (read.failure != SQLITE_OK) return Error{plain_.readFailure(read.failure)};
  // The failure is checked before marked, because a failed state read sets marked too.
  if (!read.marked) return std::optional<std::string>();
  const auto& rows = read.rows;
  return std::optional(
      tasks::taskDocumentText({rows.tasks, rows.positions, rows.pendingDeletedIds, rows.lastPulledAt}));
}

bool SqliteTaskRows::writeRow(std::int64_t position, const Task& task) {
  RowBinder bind(upsert_);
  bind.integer(1, position);
  bind.text(2, task.id);
  bind.text(3, tasks::kindName(task.kind));
  bind.text(4, task.title);
  // Booleans are stored as 0 or 1.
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
  // An empty or non-object extra is stored as NULL, which reads back as extra's default.
  bind.owned(26, task.extra.is_object() && !task.extra.empty() ? std::optional(task.extra.dump()) : std::nullopt);
  // Every parameter is bound above, so nothing of the previous row can linger.
  const bool ok = sqlite3_step(upsert_) == SQLITE_DONE;
  sqlite3_reset(upsert_);
  return ok;
}

bool SqliteTaskRows::writeBookkeeping(const tasks::TaskRowsView& whole) {
  const auto set = [this](const char* name, const std::string& value) {
    // The name is a static string and the value outlives the step, so both are bound without
    // copying.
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
  // The token is stored as decimal text, which tokenOf parses back.
  const std::string text = std::to_string(token);
  sqlite3_bind_text(setState_, 1, kTokenName, -1, SQLITE_STATIC);
  sqlite3_bind_text(setState_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  const bool ok = sqlite3_step(setState_) == SQLITE_DONE;
  sqlite3_reset(setState_);
  return ok;
}

bool SqliteTaskRows::clearRows() {
  // Clearing task_state removes the token as well, so afterwards holdsDocument is false and
  // readAll skips the scan.
  return sqlite3_exec(db_, "DELETE FROM task_rows; DELETE FROM task_state;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteTaskRows::forgetRows() {
  // Records that this connection replaced the document, which data_version would not show to
  // changedElsewhere.
  replacedHere_ = true;
  return clearRows();
}

bool SqliteTaskRows::writeRows(const tasks::TaskRowsView& whole) {
  // positions and tasks are parallel: index i of one belongs to index i of the other.
  for (std::size_t i = 0; i < whole.tasks.size(); ++i)
    if (!writeRow(whole.positions[i], whole.tasks[i])) return false;
  return writeBookkeeping(whole);
}

bool SqliteTaskRows::writeAll(const tasks::TaskRowsView& whole) {
  // The document may be stored whole under the key-value table (a raw write or a moved
  // legacy key): from now on the rows hold it.
  return clearRows() &&
         sqlite3_exec(db_, (std::string("DELETE FROM kv WHERE key = '") + tasks::kTasksKey + "'").c_str(), nullptr,
                      nullptr, nullptr) == SQLITE_OK &&
         writeRows(whole);
}

bool SqliteTaskRows::commit(const tasks::TaskChanges& changes, const tasks::TaskRowsView& whole) {
  if (!ready_) {
    lastError_ = "Changes to the tasks could not be saved: " + error_;
    return false;
  }
  // A refusal set by load blocks every later commit of this store; so does a damaged file of which
  // no copy could be kept.
  if (!refusal_.empty() || !plain_.damage().writable()) {
    lastError_ = !refusal_.empty() ? refusal_
                                   : "Changes are not saved: the data file is damaged and no copy of it could be kept";
    return false;
  }
  // BEGIN IMMEDIATE takes the write lock before the token is read, so no other writer can commit
  // between the check and this write.
  Transaction write(db_, "BEGIN IMMEDIATE");
  const auto stored = write.open() ? storedToken() : StoredToken{};
  if (stored.read && stored.token != token_) {
    // Another window or program wrote since this store read: its rows stay.
    stale_ = true;
    lastError_ = "The tasks were changed in another window at the same moment, so this change was not saved";
    return false;
  }
  // ok starts from whether the token could be read, so an unreadable state fails the commit.
  bool ok = stored.read;
  // Everything is rewritten when the changes ask for it, after a failed commit, or when this store
  // holds no token; otherwise only the listed positions change.
  if (ok && (changes.everything || rewriteAll_ || !token_)) {
    ok = writeAll(whole);
  } else if (ok) {
    for (const auto position : changes.removed) {
      sqlite3_bind_int64(remove_, 1, position);
      ok = ok && sqlite3_step(remove_) == SQLITE_DONE;
      sqlite3_reset(remove_);
    }
    for (const auto position : changes.written) {
      // whole.positions is binary-searched, so it must be sorted; a written position missing from
      // it is skipped without error.
      const auto it = std::lower_bound(whole.positions.begin(), whole.positions.end(), position);
      if (it != whole.positions.end() && *it == position)
        ok = ok && writeRow(position, whole.tasks[static_cast<std::size_t>(it - whole.positions.begin())]);
    }
    if (changes.bookkeeping) ok = ok && writeBookkeeping(whole);
  }
  // Every successful commit ends with a new token, even when only bookkeeping changed, so other
  // connections notice it through changedElsewhere.
  const std::int64_t token = freshToken();
  ok = ok && writeToken(token);
  if (!ok) {
    lastError_ = std::string("A change to the tasks could not be saved: ") + sqlite3_errmsg(db_);
    // Damage met while writing gets a copy of the file kept before any later write.
    if (isDamage(sqlite3_extended_errcode(db_))) plain_.damage().keepCopy();
  }
  // Transaction::commit rolls back itself and leaves SQLite's reason in lastError_, which is
  // prefixed here.
  if (ok && !write.commit(lastError_)) {
    lastError_ = "A change to the tasks could not be saved: " + lastError_;
    ok = false;
  }
  // After a failure the stored rows no longer follow from the changes: the next change
  // writes them all, from the state kept in memory.
  rewriteAll_ = !ok;
  // Only a committed token becomes this store's own; after a failure the old one stays expected.
  if (ok) token_ = token;
  return ok;
}

}  // namespace morrowly::platform
