/*
 * Builds the read-only panel the editor shows for an imported calendar event from the task's kind
 * info and fields, and writes it as JSON for the face. Facts are added in a fixed order and each
 * only when the task has it. The one exception is Imported, which is always added from the
 * creation time in the user's zone and locale.
 */
#include "core/tasks/task_editor_event.h"

#include "core/tasks/date_format.h"
#include "core/tasks/task_kind.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

ReadOnlyEvent readOnlyEvent(const Task& task, const Here& here) {
  const KindInfo& info = kindInfo(task.kind);
  ReadOnlyEvent event{task.title,
                      info.icon,
                      info.badgeFamily,
                      "Imported calendar event",
                      "ICS events stay read-only so imported schedules stay in sync with the source file. "
                      "Re-import the .ics file to refresh, or remove imported events below.",
                      {},
                      "Type: " + std::string(info.label)};
  // Skips any empty optional, so a missing category or description leaves no row.
  auto add = [&](std::string_view caption, const auto& value) {
    if (value) event.facts.push_back({caption, std::string(*value)});
  };
  add("When", formatWhen(task, here.zone, here.locale));
  add("Category", task.category);
  // The nested location wins, and the flat one fills in when it is empty.
  add("Location", task.metadata.location ? task.metadata.location : task.classLocation);
  add("Description", task.description);
  event.facts.push_back({"Imported", here.locale.mediumDateTime(here.zone.toLocal(task.createdAt))});
  return event;
}

nlohmann::json toJson(const ReadOnlyEvent& event) {
  nlohmann::json facts = nlohmann::json::array();
  for (const auto& fact : event.facts) facts.push_back({{"caption", fact.caption}, {"value", fact.value}});
  return {{"title", event.title}, {"icon", event.icon}, {"badgeFamily", event.badgeFamily}, {"eyebrow", event.eyebrow},
          {"note", event.note},   {"facts", facts},     {"typeLine", event.typeLine}};
}

}  // namespace morrowly::tasks
