#include <deque>

#include "bridge/method_table.h"
#include "core/tasks/task_accent.h"
#include "core/tasks/task_kind.h"
#include "core/tasks/task_normalize.h"
#include "core/tasks/task_store.h"
#include "core/tasks/task_tags.h"

namespace morrowly::bridge {

using nlohmann::json;
using namespace morrowly::tasks;

namespace {

template <class T>
T readOrFail(Result<T> read, const char* what) {
  if (!read.ok()) throw BadParams(std::string(what) + ": " + read.error());
  return std::move(read.value());
}

TaskInput taskInput(const Params& p, std::size_t index) {
  return readOrFail(readTaskInput(p.object(index, "task input")), "task input");
}

std::optional<time::Instant> instantOrNull(const Params& p, std::size_t index, const char* what) {
  if (!p.has(index)) return std::nullopt;
  const auto instant = time::parseIsoInstant(p.string(index, what));
  if (!instant) throw BadParams(std::string(what) + " must be ISO 8601 text with a zone, or null");
  return instant;
}

std::optional<std::string> textOrNull(const Params& p, std::size_t index, const char* what) {
  return p.has(index) ? std::optional(p.string(index, what)) : std::nullopt;
}

std::vector<std::string> textList(const Params& p, std::size_t index, const char* what) {
  std::vector<std::string> list;
  for (const auto& item : p.array(index, what)) {
    if (!item.is_string()) throw BadParams(std::string(what) + " must hold only text");
    list.push_back(item.get<std::string>());
  }
  return list;
}

json optionalList(const std::optional<std::vector<std::string>>& list) { return list ? json(*list) : json(); }

}  // namespace

void addTasksMethods(MethodTable& table) {
  // Every operation answers with the store's new state, except those that give a result.
  const auto setter = [&table](std::string name, auto apply) {
    table.add("tasks." + name, [apply](CallContext& c, const Params& p) {
      apply(c.app.tasks(), p);
      return c.app.tasks().stateJson();
    });
  };
  table.add("tasks.getState", [](CallContext& c, const Params&) { return c.app.tasks().stateJson(); });
  setter("addTask", [](TaskStore& s, const Params& p) { s.addTask(taskInput(p, 0)); });
  setter("updateTask", [](TaskStore& s, const Params& p) { s.updateTask(p.string(0, "id"), taskInput(p, 1)); });
  setter("setTaskSchedule", [](TaskStore& s, const Params& p) {
    s.setTaskSchedule(p.string(0, "id"), instantOrNull(p, 1, "due time"), instantOrNull(p, 2, "end time"));
  });
  setter("setTaskCategory",
         [](TaskStore& s, const Params& p) { s.setTaskCategory(p.string(0, "id"), textOrNull(p, 1, "category")); });
  setter("setTaskBlock", [](TaskStore& s, const Params& p) { s.setTaskBlock(p.string(0, "id"), textOrNull(p, 1, "block")); });
  setter("setTaskTags", [](TaskStore& s, const Params& p) {
    s.setTaskTags(p.string(0, "id"), p.has(1) ? std::optional(textList(p, 1, "tags")) : std::nullopt);
  });
  setter("removeCategoryFromAllTasks",
         [](TaskStore& s, const Params& p) { s.removeCategoryFromAllTasks(p.string(0, "category name")); });
  setter("toggleTask", [](TaskStore& s, const Params& p) { s.toggleTask(p.string(0, "id")); });
  setter("removeTask", [](TaskStore& s, const Params& p) { s.removeTask(p.string(0, "id")); });
  setter("duplicateTask", [](TaskStore& s, const Params& p) { s.duplicateTask(p.string(0, "id")); });
  setter("clearPendingDeletedIds",
         [](TaskStore& s, const Params& p) { s.clearPendingDeletedIds(textList(p, 0, "identifiers")); });
  setter("setLastPulledAt", [](TaskStore& s, const Params& p) { s.setLastPulledAt(p.string(0, "pull time")); });
  setter("upsertFromRemote",
         [](TaskStore& s, const Params& p) { s.upsertFromRemote(normalizeStoredTask(p.object(0, "task record"))); });
  setter("removeFromRemote", [](TaskStore& s, const Params& p) { s.removeFromRemote(p.string(0, "id")); });

  table.add("tasks.importIcsTasks", [](CallContext& c, const Params& p) {
    std::deque<ImportedEvent> events;
    for (const auto& event : p.array(0, "imported events"))
      events.push_back(readOrFail(readImportedEvent(event), "imported event"));
    const auto counts = c.app.tasks().importIcsTasks(std::move(events));
    return json{{"imported", counts.imported}, {"skipped", counts.skipped}};
  });
  table.add("tasks.removeAllIcsTasks", [](CallContext& c, const Params&) { return json(c.app.tasks().removeAllIcsTasks()); });

  // The record's rules, for the face and for scripts.
  table.add("tasks.normalizeStoredTask", [](CallContext&, const Params& p) {
    return toStoredJson(normalizeStoredTask(p.required(0, "stored task")));
  });
  table.add("tasks.normalizeStoredTasks", [](CallContext&, const Params& p) {
    json out = json::array();
    for (const auto& task : normalizeStoredTasks(p.required(0, "stored tasks"), p.any(1))) out.push_back(toStoredJson(task));
    return out;
  });
  table.add("tasks.normalizeKind", [](CallContext&, const Params& p) {
    const auto kind = normalizeKind(p.any(0));
    return kind ? json(kindName(*kind)) : json();
  });
  table.add("tasks.normalizeTags", [](CallContext&, const Params& p) { return optionalList(normalizeTags(p.any(0))); });
  table.add("tasks.parseTagList",
            [](CallContext&, const Params& p) { return optionalList(parseTagList(p.string(0, "tags text"))); });
  table.add("tasks.kindInfo", [](CallContext&, const Params& p) { return toJson(kindInfo(normalizeKind(p.any(0)))); });
  table.add("tasks.isIcsTask", [](CallContext&, const Params& p) {
    return isIcsTask(normalizeStoredTask(p.object(0, "task record")));
  });
  table.add("tasks.taskAccent", [](CallContext& c, const Params& p) {
    return toJson(taskAccent(normalizeStoredTask(p.object(0, "task record")), c.app.settings()));
  });
}

}  // namespace morrowly::bridge
