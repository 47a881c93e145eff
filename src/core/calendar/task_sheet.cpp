/*
 * Builds the texts of a task's bottom sheet and writes them as JSON. taskSheet fills each field
 * from the task: a fallback title, the status and due line, the trimmed description, the fact
 * lines, the toggle label, the read-only flag and the stored record. toJson writes those fields,
 * with null for a blank description.
 */
#include "core/calendar/task_sheet.h"

#include "core/calendar/item_text.h"
#include "core/tasks/date_format.h"
#include "core/tasks/task_kind.h"

namespace morrowly::calendar {
namespace {

using nlohmann::json;

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (const auto& part : parts) {
    // A separator only goes between parts: {"a", "b"} with ", " gives "a, b", and an empty list
    // gives "".
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

std::vector<std::string> factLines(const tasks::Task& task) {
  std::vector<std::string> lines;
  if (task.priority) lines.push_back("Priority: " + priorityWord(*task.priority));
  // The type line is added unconditionally; every other line depends on its field being set.
  lines.push_back("Type: " + std::string(tasks::kindInfo(task.kind).label));
  if (task.block) lines.push_back("Block: " + *task.block);
  if (task.category) lines.push_back("Category: " + *task.category);
  if (!task.tags.empty()) lines.push_back("Tags: " + joined(task.tags, ", "));
  return lines;
}

// The record as a person reads it: its fields in the record's own order, members this
// program does not know after them.
std::string recordText(const tasks::Task& task) {
  const json stored = tasks::toStoredJson(task);
  nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
  // Known members come first, in kStoredMembers order, and only those the stored record actually
  // has.
  for (const std::string_view key : tasks::kStoredMembers)
    if (const auto it = stored.find(key); it != stored.end()) ordered[std::string(key)] = *it;
  // The remaining members follow in the order the stored json object lists them, which for
  // nlohmann::json is sorted by key.
  for (const auto& [key, value] : stored.items())
    if (!ordered.contains(key)) ordered[key] = value;
  // ordered_json keeps insertion order, so the dump shows the order built above.
  return ordered.dump(2);
}

}  // namespace

TaskSheet taskSheet(const tasks::Task& task, const time::Zone& zone, const time::UserLocale& locale) {
  TaskSheet sheet;
  sheet.taskId = task.id;
  // Only a title that trims to nothing is replaced; any other title is kept as typed, untrimmed.
  sheet.title = trimmedText(task.title) ? task.title : "Task";
  sheet.statusLine = std::string(task.done ? "Completed" : "Open") + " \u00b7 Due " +
                     (task.dueDate ? tasks::formatDue(*task.dueDate, zone, locale) : "not set");
  sheet.description = trimmedDescription(task);
  sheet.lines = factLines(task);
  sheet.toggleLabel = task.done ? "Mark not done" : "Mark done";
  sheet.readOnly = tasks::isIcsTask(task);
  sheet.metadata = recordText(task);
  return sheet;
}

json toJson(const TaskSheet& sheet) {
  return {
      {"taskId", sheet.taskId},         {"title", sheet.title},
      {"statusLine", sheet.statusLine}, {"description", sheet.description ? json(*sheet.description) : json(nullptr)},
      {"lines", sheet.lines},           {"toggleLabel", sheet.toggleLabel},
      {"readOnly", sheet.readOnly},     {"metadata", sheet.metadata}};
}

}  // namespace morrowly::calendar
