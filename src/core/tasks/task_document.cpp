/*
 * Serializes the task state to JSON for the key-value storage. DocumentTaskRows ignores the change
 * set and stores the whole state on each commit. It keeps the storage's error text for lastError
 * and clears it on success.
 */
#include "core/tasks/task_document.h"

namespace morrowly::tasks {

using nlohmann::json;

json taskStateJson(const TaskRowsView& state) {
  json tasks = json::array();
  for (const auto& task : state.tasks) tasks.push_back(toStoredJson(task));
  return {{"tasks", std::move(tasks)},
          {"pendingDeletedIds", state.pendingDeletedIds},
          {"lastPulledAt", state.lastPulledAt ? json(*state.lastPulledAt) : json()}};
}

std::string taskDocumentText(const TaskRowsView& state) {
  return json{{"state", taskStateJson(state)}, {"version", 0}}.dump();
}

bool DocumentTaskRows::commit(const TaskChanges&, const TaskRowsView& whole) {
  const auto stored = document_.store(taskStateJson(whole));
  lastError_ = stored ? "" : stored.error();
  return stored.ok();
}

}  // namespace morrowly::tasks
