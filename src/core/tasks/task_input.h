#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/tasks/task.h"

namespace morrowly::tasks {

// The content of a task as the editor, the composer and the calendar hand it over; the
// store cleans it (trims, normalises names and tags) when it applies it.
struct TaskInput {
  std::optional<Kind> kind;
  std::string title;
  std::optional<time::Instant> dueDate;
  std::optional<time::Instant> endDate;
  std::optional<Priority> priority;
  bool critical = false;
  std::optional<std::string> block;
  std::optional<std::string> context;  // read by addTask only, when block is not given
  std::optional<std::string> category;
  std::optional<std::string> description;
  std::optional<std::string> notes;
  std::optional<std::vector<std::string>> tags;
  ClassFacts metadata;  // metadata.class as given
  std::optional<std::string> classLocation;
  std::optional<std::string> classGrade;
  std::optional<RecurrenceRule> recurrence;
};

// An event read from a calendar file, to be added as a read-only task.
struct ImportedEvent {
  std::string title;
  std::string icsUid;
  time::Instant dueDate;
  std::optional<time::Instant> endDate;
  OptionalText category;
  OptionalText description;
  OptionalText classLocation;

  bool operator==(const ImportedEvent&) const = default;
};

// From a JSON object with the record's field names. Wrong types are refused with a
// message naming the field; null counts as absent.
Result<TaskInput> readTaskInput(const nlohmann::json& value);
Result<ImportedEvent> readImportedEvent(const nlohmann::json& value);

}  // namespace morrowly::tasks
