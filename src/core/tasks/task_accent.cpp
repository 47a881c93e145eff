/*
 * Picks the colour for a task, with the text colour and the darker icon background that go on it,
 * and turns the result into JSON. Being critical overrides any other colour. A category, when the
 * task has one, supplies both the colour and the icon; without one, the priority picks the colour.
 */
#include "core/tasks/task_accent.h"

#include "core/blocks/category_colors.h"
#include "core/blocks/category_style.h"

namespace morrowly::tasks {

namespace {

std::string priorityColor(std::optional<Priority> priority) {
  // Comparing the optional with a value is false when it is empty, so no priority gets the last,
  // neutral colour.
  if (priority == Priority::High) return "#ef4444";
  if (priority == Priority::Medium) return "#f59e0b";
  return "#64748b";
}

}  // namespace

TaskAccent taskAccent(const Task& task, const state::SettingsStore& settings) {
  TaskAccent accent;
  accent.hasCategory = task.category.has_value();
  if (accent.hasCategory) {
    auto style = blocks::categoryStyle(settings, *task.category);
    accent.icon = std::move(style.icon);
    // A critical task still shows its category's icon; only the colour changes.
    accent.color = task.critical ? "#dc2626" : style.color;
  } else {
    accent.color = task.critical ? "#dc2626" : priorityColor(task.priority);
  }
  // value() throws when parseColor gives nothing, so each colour chosen above must be text that
  // parseColor accepts.
  const auto rgb = blocks::parseColor(accent.color).value();
  accent.onColor = blocks::onColorFor(rgb);
  // The icon background is the accent darkened by 0.22.
  accent.iconBg = blocks::darkenColor(rgb, 0.22);
  return accent;
}

nlohmann::json toJson(const TaskAccent& accent) {
  nlohmann::json out = {{"color", accent.color},
                        {"onColor", accent.onColor},
                        {"iconBg", accent.iconBg},
                        {"hasCategory", accent.hasCategory}};
  // "icon" is written only when the category has one.
  if (accent.icon) out["icon"] = *accent.icon;
  return out;
}

}  // namespace morrowly::tasks
