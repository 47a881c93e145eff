/*
 * Holds the fixed description of each task kind and maps kind names to Kind values. The table is
 * indexed by a Kind's numeric value, so kindInfo is a direct lookup. toJson exposes an entry with
 * its repeat choice spelled "yes", "weekly" or "no".
 */
#include "core/tasks/task_kind.h"

#include <array>

namespace morrowly::tasks {

namespace {

// Entries must stay in the order of Kind's enumerators because kindInfo indexes this array by
// static_cast of the kind; each entry's values follow KindInfo's member order.
constexpr std::array<KindInfo, 6> kKinds{{
    {Kind::Task, "Task", "Something To Do", true, "Due", false, RepeatChoice::Yes, "check-square", "neutral"},
    {Kind::Event, "Event", "Time-Based Event", true, "Starts", true, RepeatChoice::Yes, "calendar", "sky"},
    {Kind::Class, "Class", "Classes of the Week", true, "Start", true, RepeatChoice::Weekly, "graduation-cap",
     "indigo"},
    {Kind::Reminder, "Reminder", "One-Time Reminder", true, "Remind At", false, RepeatChoice::No, "bell", "amber"},
    {Kind::Habit, "Habit", "Routine or Recurring Practice", true, "Starts", false, RepeatChoice::Yes, "repeat",
     "violet"},
    {Kind::Ics, "ICS", "Imported Calendar Event (Read-Only)", false, "", false, RepeatChoice::No, "calendar-lock",
     "teal"},
}};

std::string_view repeatName(RepeatChoice choice) {
  switch (choice) {
    case RepeatChoice::Yes: return "yes";
    case RepeatChoice::Weekly: return "weekly";
    case RepeatChoice::No: return "no";
  }
  // Reached only for a value outside the enum, which is treated as "no".
  return "no";
}

}  // namespace

std::optional<Kind> normalizeKind(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  if (text == "todo") return Kind::Task;
  for (const auto& info : kKinds)
    if (text == kindName(info.kind)) return info.kind;
  return std::nullopt;
}

// There is no bounds check, so the kind must be one of the six enumerators.
const KindInfo& kindInfo(Kind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

const KindInfo& kindInfo(std::optional<Kind> kind) { return kindInfo(kind.value_or(Kind::Task)); }

nlohmann::json toJson(const KindInfo& info) {
  return {{"kind", kindName(info.kind)},       {"label", info.label},       {"pickerText", info.pickerText},
          {"pickable", info.pickable},         {"dueLabel", info.dueLabel}, {"hasEnd", info.hasEnd},
          {"repeat", repeatName(info.repeat)}, {"icon", info.icon},         {"badgeFamily", info.badgeFamily}};
}

}  // namespace morrowly::tasks
