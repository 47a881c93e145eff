#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/here.h"
#include "core/tasks/task.h"

namespace morrowly::calendar {

// What the connected-calendars page says about the imports so far.
struct IcsPageView {
  // "3 read-only ICS events in Morrowly", or "No ICS events imported yet".
  std::string countLine;
  // "Last import: Mar 4, 2025, 2:30 PM · 3 added"; nothing before the first import.
  std::optional<std::string> lastImportLine;
  // Whether "Remove all ICS imports" is offered: only while imported tasks exist.
  bool canRemoveAll = false;

  bool operator==(const IcsPageView&) const = default;
};

// From the task list and the integrations record (`lastIcsImportAt`, `lastIcsImportCount`),
// the moment shown in the user's zone and locale.
IcsPageView icsPageView(const std::vector<tasks::Task>& tasks, const nlohmann::json& integrations, const Here& here);

nlohmann::json pageViewJson(const IcsPageView& view);

}  // namespace morrowly::calendar
