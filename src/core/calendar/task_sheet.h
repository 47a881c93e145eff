#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// The bottom sheet a calendar item opens, every text made.
struct TaskSheet {
  std::string taskId;
  std::string title;                       // "Task" for a task without one
  std::string statusLine;                  // "Open · Due Mar 4, 2025", "Completed · Due not set"
  std::optional<std::string> description;  // trimmed; nothing when blank
  // "Priority: High", "Type: Event", "Block: Morning", "Category: Work", "Tags: a, b": each
  // only when its field is set, the type always.
  std::vector<std::string> lines;
  std::string toggleLabel;  // "Mark done" / "Mark not done"
  bool readOnly = false;
  std::string metadata;  // the stored record, indented two spaces per level
};

TaskSheet taskSheet(const tasks::Task& task, const time::Zone& zone, const time::UserLocale& locale);

nlohmann::json toJson(const TaskSheet& sheet);

}  // namespace morrowly::calendar
