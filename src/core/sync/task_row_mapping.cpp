/*
 * Converts between in-memory tasks and rows of the backend `tasks` table, in both directions.
 * taskToRow writes every column, putting JSON null wherever a value is unset, with times as ISO
 * text and the recurrence rule reshaped to a fixed four-key object; parentMap supplies its
 * `parent_id` from the children lists. deletionMarker builds the short row that marks an id
 * deleted. taskFromRow reads a pulled row back, treating missing, mistyped or empty columns as
 * unset or as a default rather than failing. The helpers in the anonymous namespace carry the
 * null, empty and unparsable cases for both sides.
 */
#include "core/sync/task_row_mapping.h"

#include "core/tasks/task_kind.h"

namespace morrowly::sync {

using nlohmann::json;
using tasks::Task;

namespace {

// An unset time becomes JSON null rather than a missing key, so the column is still written and
// overwrites a stored value.
json isoOrNull(const std::optional<time::Instant>& value) { return value ? json(time::toIso(*value)) : json(); }

template <class T>
json valueOrNull(const std::optional<T>& value) {
  return value ? json(*value) : json();
}

// A missing column, a value of any non-string type (null included) and an empty string all read as
// unset, so "" stored remotely comes back as no value.
std::optional<std::string> nonEmptyText(const json& row, const char* column) {
  const auto it = row.find(column);
  if (it == row.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  return it->get<std::string>();
}

// Text that parseIsoInstant cannot read also yields nullopt, exactly like a missing column.
std::optional<time::Instant> instant(const json& row, const char* column) {
  const auto text = nonEmptyText(row, column);
  return text ? time::parseIsoInstant(*text) : std::nullopt;
}

// Builds the column from the rule's stored JSON form, keeping only these four keys and putting
// null for absent weekdays or untilDate, so every row's recurrence object has the same shape; an
// unset rule writes null.
json recurrenceColumn(const tasks::CompactOptional<tasks::RecurrenceRule>& rule) {
  if (!rule) return nullptr;
  const json stored = tasks::toStoredJson(*rule);
  return {{"frequency", stored["frequency"]},
          {"interval", stored["interval"]},
          {"weekdays", stored.contains("weekdays") ? stored["weekdays"] : json()},
          {"untilDate", stored.contains("untilDate") ? stored["untilDate"] : json()}};
}

// The rule as the record can hold it: weekdays only when listed, untilDate only when
// it parses; a rule of an unknown frequency cannot be held and is left out.
std::optional<tasks::RecurrenceRule> recurrenceFromColumn(const json& column) {
  // Null, a string or an array in the column means no rule.
  if (!column.is_object()) return std::nullopt;
  json rule = {{"frequency", column.value("frequency", json())}, {"interval", column.value("interval", json())}};
  if (const auto days = column.find("weekdays"); days != column.end() && days->is_array() && !days->empty())
    rule["weekdays"] = *days;
  if (const auto until = column.find("untilDate"); until != column.end() && until->is_string()) {
    // The date is written back through toIso, so an until date that parses in any accepted form
    // reaches normalizeRecurrence in the form toIso produces.
    if (const auto at = time::parseIsoInstant(until->get<std::string>())) rule["untilDate"] = time::toIso(*at);
  }
  return tasks::normalizeRecurrence(rule);
}

}  // namespace

// A task listing no children adds nothing; a child id is mapped even when no task with that id is
// in the list.
std::map<std::string, std::string> parentMap(const std::vector<Task>& list) {
  std::map<std::string, std::string> parents;
  for (const auto& task : list)
    for (const auto& child : task.childrenTasks) parents[child] = task.id;
  return parents;
}

json taskToRow(const Task& task, const std::string& userId, const std::optional<std::string>& parentId) {
  // Stays JSON null when the metadata is empty; otherwise the set facts go under "class", the
  // shape taskFromRow reads back.
  json metadata;
  if (!task.metadata.empty()) {
    json facts = json::object();
    if (task.metadata.location) facts["location"] = *task.metadata.location;
    if (task.metadata.grade) facts["grade"] = *task.metadata.grade;
    metadata = {{"class", facts}};
  }
  // critical false is written as null and empty tags as null, not false or []; deleted_at is
  // always null, so upserting a task over a row marked deleted clears that mark.
  return {{"id", task.id},
          {"user_id", userId},
          {"kind", tasks::kindName(task.kind)},
          {"title", task.title},
          {"done", task.done},
          {"created_at", time::toIso(task.createdAt)},
          {"updated_at", time::toIso(task.updatedAt)},
          {"due_date", isoOrNull(task.dueDate)},
          {"end_date", isoOrNull(task.endDate)},
          {"priority", task.priority ? json(tasks::priorityName(*task.priority)) : json()},
          {"critical", task.critical ? json(true) : json()},
          {"block", task.block},
          {"category", task.category},
          {"description", task.description},
          {"notes", task.notes},
          {"tags", task.tags.empty() ? json() : json(task.tags)},
          {"metadata", metadata},
          {"recurrence", recurrenceColumn(task.recurrence)},
          {"last_completed_at", isoOrNull(task.lastCompletedAt)},
          {"recurring_source_id", task.recurringSourceId},
          {"ics_uid", task.icsUid},
          {"parent_id", valueOrNull(parentId)},
          {"deleted_at", nullptr}};
}

// When no row with this id exists, the upsert inserts one holding just these columns, with an
// empty title and `now` as its creation time. Every marker has the same six keys, which is what
// TableClient requires of a batch.
json deletionMarker(const std::string& id, const std::string& userId, const std::string& isoNow) {
  return {{"id", id},
          {"user_id", userId},
          {"title", ""},
          {"created_at", isoNow},
          {"updated_at", isoNow},
          {"deleted_at", isoNow}};
}

// Only a boolean true in done or critical counts: "true" as text reads false. A kind normalizeKind
// does not accept becomes Kind::Task.
Task taskFromRow(const json& row, std::vector<std::string> childrenTasks) {
  Task task;
  task.id = row.value("id", "");
  task.kind = tasks::normalizeKind(row.value("kind", json())).value_or(tasks::Kind::Task);
  task.title = row.contains("title") && row["title"].is_string() ? row["title"].get<std::string>() : "";
  task.done = row.contains("done") && row["done"].is_boolean() && row["done"].get<bool>();
  task.createdAt = instant(row, "created_at").value_or(time::Instant{});
  task.updatedAt = instant(row, "updated_at").value_or(time::Instant{});
  // Children come from the caller, never from the row.
  task.childrenTasks = std::move(childrenTasks);
  task.dueDate = instant(row, "due_date");
  task.endDate = instant(row, "end_date");
  task.lastCompletedAt = instant(row, "last_completed_at");
  // A missing or empty priority leaves the member unset; any other text is passed to
  // priorityFromName.
  if (const auto priority = nonEmptyText(row, "priority")) task.priority = tasks::priorityFromName(*priority);
  task.critical = row.contains("critical") && row["critical"].is_boolean() && row["critical"].get<bool>();
  task.block = nonEmptyText(row, "block");
  task.category = nonEmptyText(row, "category");
  task.description = nonEmptyText(row, "description");
  task.notes = nonEmptyText(row, "notes");
  task.recurringSourceId = nonEmptyText(row, "recurring_source_id");
  task.icsUid = nonEmptyText(row, "ics_uid");
  // A non-array tags column leaves the tags empty, and any non-string entry in the array is
  // skipped.
  if (const auto tags = row.find("tags"); tags != row.end() && tags->is_array()) {
    for (const auto& tag : *tags)
      if (tag.is_string()) task.tags.push_back(tag.get<std::string>());
  }
  // The class facts travel in `metadata`; the flat copies the record also keeps are
  // rebuilt from them, so a round trip through the table loses nothing.
  if (const auto meta = row.find("metadata");
      meta != row.end() && meta->is_object() && meta->contains("class") && (*meta)["class"].is_object()) {
    const auto& facts = (*meta)["class"];
    if (facts.contains("location") && facts["location"].is_string())
      task.metadata.location = facts["location"].get<std::string>();
    if (facts.contains("grade") && facts["grade"].is_string()) task.metadata.grade = facts["grade"].get<std::string>();
    // The flat copies are set only when a "class" object is present; without one they keep the
    // values of a default-constructed task.
    task.classLocation = task.metadata.location;
    task.classGrade = task.metadata.grade;
  }
  // A row without recurrence yields null here, which recurrenceFromColumn reads as no rule.
  task.recurrence = recurrenceFromColumn(row.value("recurrence", json()));
  return task;
}

}  // namespace morrowly::sync
