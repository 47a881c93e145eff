/*
 * Maps the Kind and Priority enums to and from their stored lowercase names, and builds a task's
 * stored JSON. That JSON starts from the unknown members kept in extra and writes each known field
 * on top. Optional fields go out only when set, and time points go out through toIso.
 */
#include "core/tasks/task.h"

namespace morrowly::tasks {

using nlohmann::json;

std::string_view kindName(Kind kind) {
  switch (kind) {
    case Kind::Task: return "task";
    case Kind::Event: return "event";
    case Kind::Class: return "class";
    case Kind::Reminder: return "reminder";
    case Kind::Habit: return "habit";
    case Kind::Ics: return "ics";
  }
  // Reached only for a value outside the enum's named cases.
  return "task";
}

std::string_view priorityName(Priority priority) {
  switch (priority) {
    case Priority::Low: return "low";
    case Priority::Medium: return "medium";
    case Priority::High: return "high";
  }
  return "low";
}

// Exact lowercase names only; "High" or an empty name gives nothing.
std::optional<Priority> priorityFromName(std::string_view name) {
  if (name == "low") return Priority::Low;
  if (name == "medium") return Priority::Medium;
  if (name == "high") return Priority::High;
  return std::nullopt;
}

json toStoredJson(const Task& task) {
  // Unknown members first, so a known field always wins over a stray copy of its name.
  json out = task.extra.is_object() ? task.extra : json::object();
  out["id"] = task.id;
  out["kind"] = kindName(task.kind);
  out["title"] = task.title;
  out["done"] = task.done;
  out["createdAt"] = time::toIso(task.createdAt);
  out["updatedAt"] = time::toIso(task.updatedAt);
  // Written even when empty, unlike tags.
  out["children_tasks"] = task.childrenTasks;
  // Writes an optional field only when it is set, whether that is an OptionalText or a
  // std::optional.
  const auto put = [&out](const char* name, const auto& value) {
    if (value) out[name] = *value;
  };
  const auto putTime = [&out](const char* name, const std::optional<time::Instant>& value) {
    if (value) out[name] = time::toIso(*value);
  };
  putTime("dueDate", task.dueDate);
  putTime("endDate", task.endDate);
  if (task.priority) out["priority"] = priorityName(*task.priority);
  // A false flag is left out, so a missing member reads as not critical.
  if (task.critical) out["critical"] = true;
  put("block", task.block);
  put("category", task.category);
  put("description", task.description);
  put("notes", task.notes);
  if (!task.tags.empty()) out["tags"] = task.tags;
  // Nested as {"class": {...}}, holding only the facts that are set.
  if (!task.metadata.empty()) {
    json facts = json::object();
    if (task.metadata.location) facts["location"] = *task.metadata.location;
    if (task.metadata.grade) facts["grade"] = *task.metadata.grade;
    out["metadata"] = {{"class", facts}};
  }
  put("classLocation", task.classLocation);
  put("classGrade", task.classGrade);
  // The rule goes through the recurrence overload of toStoredJson.
  if (task.recurrence) out["recurrence"] = toStoredJson(*task.recurrence);
  putTime("lastCompletedAt", task.lastCompletedAt);
  put("recurringSourceId", task.recurringSourceId);
  put("icsUid", task.icsUid);
  return out;
}

}  // namespace morrowly::tasks
