#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/services.h"
#include "core/state/settings_store.h"
#include "core/state/store_document.h"
#include "core/tasks/task.h"
#include "core/tasks/task_input.h"
#include "core/tasks/task_rows.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

struct ImportCounts {
  int imported = 0;
  int skipped = 0;
};

// Every task of the user in one ordered list, with the bookkeeping the sync needs.
// Operations report no errors: one that cannot apply (a blank title, an unknown
// identifier, a read-only task) leaves the state as it is. Each change is made durable
// at once, its outcome reported to the storage health, and announced as "store-changed"
// for "tasks". Before a change the store takes in what another window stored meanwhile.
class TaskStore {
 public:
  TaskStore(Services& services, state::SettingsStore& settings, TaskRowStore& rows);
  TaskStore(const TaskStore&) = delete;
  TaskStore& operator=(const TaskStore&) = delete;

  const std::vector<Task>& tasks() const { return tasks_; }
  const std::vector<std::string>& pendingDeletedIds() const { return pendingDeletedIds_; }
  const std::optional<std::string>& lastPulledAt() const { return lastPulledAt_; }
  const Task* findTask(std::string_view id) const;
  // The state in its stored form.
  nlohmann::json stateJson() const;
  // Reads the stored tasks again after storage was replaced underneath (a restore).
  void reloadFromStorage() {
    reload();
    notifier_.changed();
  }
  std::uint64_t revision() const { return notifier_.revision(); }
  state::ChangeNotifier& changes() { return notifier_; }

  void addTask(const TaskInput& input);
  void updateTask(std::string_view id, const TaskInput& input);
  void setTaskSchedule(std::string_view id, std::optional<time::Instant> due, std::optional<time::Instant> end);
  void setTaskCategory(std::string_view id, const std::optional<std::string>& category);
  void setTaskBlock(std::string_view id, const std::optional<std::string>& block);
  void setTaskTags(std::string_view id, const std::optional<std::vector<std::string>>& tags);
  void removeCategoryFromAllTasks(std::string_view name);
  void toggleTask(std::string_view id);
  void removeTask(std::string_view id);
  void duplicateTask(std::string_view id);
  ImportCounts importIcsTasks(std::deque<ImportedEvent> events);
  int removeAllIcsTasks();

  // For the sync alone.
  void clearPendingDeletedIds(const std::vector<std::string>& ids);
  void setLastPulledAt(std::string pulledAt);
  void upsertFromRemote(Task task);
  void removeFromRemote(std::string_view id);
  // Many of the two above as one change (a page of pulled rows is stored in one write):
  // each task replaces the one with its id or is appended, then each id is removed.
  void applyFromRemote(std::vector<Task> upserts, const std::vector<std::string>& removals);

 private:
  void load();
  void loadDocument();
  void reportDamage(const RowDamage& damage);
  // Reads the stored tasks again when someone else changed them, so that a change is
  // made to the newest state and never writes a stale copy.
  void catchUp();
  void reload();
  std::optional<std::size_t> indexOf(std::string_view id) const;
  // The index of a task that exists and may be changed (not read-only).
  std::optional<std::size_t> editableIndexOf(std::string_view id) const;
  // Changes one editable task in place; nothing happens for an unknown or read-only one.
  template <class Edit>
  void editTask(std::string_view id, Edit edit);
  void replaceAt(std::size_t index, Task task, TaskChanges& changes);
  void append(Task task, TaskChanges& changes);
  // A blank task at the end, to be filled in place.
  Task& appendNew(TaskChanges& changes);
  void insertAfter(std::size_t index, Task task, TaskChanges& changes);
  void eraseAt(std::size_t index, TaskChanges& changes);
  void commit(const TaskChanges& changes);
  void playTaskClick();

  Services& services_;
  state::SettingsStore& settings_;
  TaskRowStore& rows_;
  // The document as every store reads it, when rows do not hold the tasks.
  state::StoreDocument document_;
  state::ChangeNotifier notifier_;
  std::vector<Task> tasks_;
  std::vector<std::int64_t> positions_;
  std::vector<std::string> pendingDeletedIds_;
  std::optional<std::string> lastPulledAt_;
};

}  // namespace morrowly::tasks
