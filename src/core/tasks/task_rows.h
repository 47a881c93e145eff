#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"

namespace morrowly::tasks {

// The persisted part of the task store. `positions` runs beside `tasks` and ascends in
// list order; it lets storage keep one row per task and still know the list's order.
struct TaskRowsView {
  const std::vector<Task>& tasks;
  const std::vector<std::int64_t>& positions;
  const std::vector<std::string>& pendingDeletedIds;
  const std::optional<std::string>& lastPulledAt;
};

// What one change of the store touched.
struct TaskChanges {
  std::vector<std::int64_t> written;  // positions of tasks added or changed
  std::vector<std::int64_t> removed;  // positions of tasks that are gone
  bool bookkeeping = false;           // pendingDeletedIds or lastPulledAt changed
  bool everything = false;            // the places were renumbered: every row is new

  bool empty() const { return written.empty() && removed.empty() && !bookkeeping && !everything; }
};

// What a load of rows could not take, for the person to hear of.
struct RowDamage {
  // Why some rows could not be read at all, and where the storage kept them, in a person's
  // words; empty when every row was read.
  std::string unreadableRows;
  // Rows read but with a value that could not be, each as its raw stored text (a JSON
  // object of its columns); what was loaded goes without that value. The store keeps
  // them aside before any change can write over them.
  std::vector<std::string> unreadableValues;
};

struct LoadedRows {
  std::vector<Task> tasks;
  std::vector<std::int64_t> positions;
  std::vector<std::string> pendingDeletedIds;
  std::optional<std::string> lastPulledAt;
  RowDamage damage;
};

// Where the task store keeps its document. A fast storage keeps rows and writes only what
// a change touched; the document under "morrowly-tasks" reads the same either way.
class TaskRowStore {
 public:
  virtual ~TaskRowStore() = default;
  // The stored rows, or nullopt when rows do not hold the document: the store then reads
  // "morrowly-tasks" as text through the key-value storage, as every store does.
  virtual std::optional<LoadedRows> load() = 0;
  // Makes one change durable in one transaction. `whole` is the state after the change,
  // for a storage that must write more than the change. False when storage refused, or
  // when someone else changed the stored tasks since this store read them: a stale copy is
  // never written over newer rows.
  virtual bool commit(const TaskChanges& changes, const TaskRowsView& whole) = 0;
  // Why the last commit failed, in a person's words; empty when the storage cannot say.
  virtual std::string lastError() const { return {}; }
  // Whether another window or process changed the stored tasks since this store last read
  // or wrote them; the store then reads them again before it changes anything.
  virtual bool changedElsewhere() { return false; }
};

// Gaps between positions leave room to insert a duplicate after its original.
inline constexpr std::int64_t kPositionGap = std::int64_t{1} << 20;

}  // namespace morrowly::tasks
