#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/compact_optional.h"
#include "core/tasks/recurrence.h"
#include "core/time/instant.h"

namespace morrowly::tasks {

// What a task is; the kind changes labels and a few rules, never the record's shape.
enum class Kind { Task, Event, Class, Reminder, Habit, Ics };

enum class Priority { Low, Medium, High };

// Where a class takes place and its grade; each trimmed and non-empty when set.
struct ClassFacts {
  OptionalText location;
  OptionalText grade;

  bool empty() const { return !location && !grade; }
  bool operator==(const ClassFacts&) const = default;
};

// One planned thing. Optional fields are absent when unset; time points are instants,
// interpreted in the local zone only where a day or a time of day is meant.
struct Task {
  std::string id;
  std::string title;
  // The small members side by side, so that the record has no padding between them.
  Kind kind = Kind::Task;
  std::optional<Priority> priority;
  bool done = false;
  bool critical = false;  // stored only when true
  time::Instant createdAt;
  time::Instant updatedAt;
  std::vector<std::string> childrenTasks;
  std::optional<time::Instant> dueDate;
  std::optional<time::Instant> endDate;
  OptionalText block;
  OptionalText category;
  OptionalText description;
  OptionalText notes;
  std::vector<std::string> tags;  // stored only when not empty
  ClassFacts metadata;            // stored as metadata.class only when not empty
  OptionalText classLocation;
  OptionalText classGrade;
  CompactOptional<RecurrenceRule> recurrence;
  std::optional<time::Instant> lastCompletedAt;
  OptionalText recurringSourceId;
  OptionalText icsUid;
  // Members this program does not know (such as the legacy `type`), kept as stored; null
  // while there are none, so that a task costs no allocation for them.
  nlohmann::json extra;

  bool operator==(const Task&) const = default;
};

std::string_view kindName(Kind kind);
std::string_view priorityName(Priority priority);
std::optional<Priority> priorityFromName(std::string_view name);

inline bool isIcsTask(const Task& task) { return task.kind == Kind::Ics; }

// The members of the stored form in the record's own order: identity, state, times, then the rest.
inline constexpr std::string_view kStoredMembers[] = {"id",
                                                      "kind",
                                                      "title",
                                                      "done",
                                                      "createdAt",
                                                      "updatedAt",
                                                      "children_tasks",
                                                      "dueDate",
                                                      "endDate",
                                                      "priority",
                                                      "critical",
                                                      "block",
                                                      "category",
                                                      "description",
                                                      "notes",
                                                      "tags",
                                                      "metadata",
                                                      "classLocation",
                                                      "classGrade",
                                                      "recurrence",
                                                      "lastCompletedAt",
                                                      "recurringSourceId",
                                                      "icsUid"};

// The stored form: time points as ISO 8601 UTC text with milliseconds, absent fields
// omitted, unknown members written back unchanged.
nlohmann::json toStoredJson(const Task& task);

}  // namespace morrowly::tasks
