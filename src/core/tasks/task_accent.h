#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/settings_store.h"
#include "core/tasks/task.h"

namespace morrowly::tasks {

// The colour that stands for a task on calendar blocks and rows, with what is drawn on it.
struct TaskAccent {
  std::string color;
  std::string onColor;
  std::string iconBg;
  bool hasCategory = false;
  std::optional<std::string> icon;  // the category's icon, when it has one
  bool operator==(const TaskAccent&) const = default;
};

// Critical first, then the category's colour (configured or derived), then the priority.
TaskAccent taskAccent(const Task& task, const state::SettingsStore& settings);

nlohmann::json toJson(const TaskAccent& accent);

}  // namespace morrowly::tasks
