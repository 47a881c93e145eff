#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/base/services.h"
#include "core/state/store_document.h"
#include "core/tasks/task_rows.h"

namespace morrowly::tasks {

inline constexpr const char* kTasksKey = "morrowly-tasks";

// The `state` member of the stored document: tasks, pendingDeletedIds, lastPulledAt.
nlohmann::json taskStateJson(const TaskRowsView& state);

// The whole document text, exactly as a full rewrite stores it.
std::string taskDocumentText(const TaskRowsView& state);

// The plain storage: every change rewrites the whole document under "morrowly-tasks"
// through the key-value storage. Used where no row storage is available, and in tests.
class DocumentTaskRows : public TaskRowStore {
 public:
  explicit DocumentTaskRows(Services& services) : document_(services, kTasksKey) {}
  std::optional<LoadedRows> load() override { return std::nullopt; }
  bool commit(const TaskChanges& changes, const TaskRowsView& whole) override;
  std::string lastError() const override { return lastError_; }

 private:
  state::StoreDocument document_;
  std::string lastError_;
};

}  // namespace morrowly::tasks
