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

struct LoadedRows {
  std::vector<Task> tasks;
  std::vector<std::int64_t> positions;
  std::vector<std::string> pendingDeletedIds;
  std::optional<std::string> lastPulledAt;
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
  // for a storage that must write more than the change. False when storage refused.
  virtual bool commit(const TaskChanges& changes, const TaskRowsView& whole) = 0;
};

// Gaps between positions leave room to insert a duplicate after its original.
inline constexpr std::int64_t kPositionGap = std::int64_t{1} << 20;

}  // namespace morrowly::tasks
