#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"

namespace morrowly::tasks {

// "task", "event", "class", "reminder", "habit" and "ics" exactly; the legacy "todo" is
// "task"; anything else is nothing.
std::optional<Kind> normalizeKind(const nlohmann::json& value);

// How the editor treats the repeat choice of a kind.
enum class RepeatChoice { Yes, Weekly, No };

// The labels, icon and badge colour family that every screen shows for a kind.
struct KindInfo {
  Kind kind;
  std::string_view label;       // "Task"
  std::string_view pickerText;  // "Something To Do"
  bool pickable;                // offered by the editor's kind picker
  std::string_view dueLabel;    // "Due"; empty for "ics"
  bool hasEnd;                  // the editor shows an end field
  RepeatChoice repeat;
  std::string_view icon;         // an icon identifier of the face
  std::string_view badgeFamily;  // "neutral", "sky", "indigo", "amber", "violet", "teal"
};

const KindInfo& kindInfo(Kind kind);
// A missing kind counts as "task".
const KindInfo& kindInfo(std::optional<Kind> kind);

// The five kinds a user picks, in the picker's order.
inline constexpr Kind kPickableKinds[] = {Kind::Task, Kind::Event, Kind::Class, Kind::Reminder, Kind::Habit};

nlohmann::json toJson(const KindInfo& info);

}  // namespace morrowly::tasks
