/*
 * Builds what the connected-calendars page shows, from the task list and the stored integrations
 * JSON, and serialises it. The count line and canRemoveAll come from the number of tasks that
 * isIcsTask accepts. The last-import line comes from the record's timestamp and count, with the
 * moment shown in the user's zone and locale.
 */
#include "core/calendar/ics_page.h"

#include <algorithm>

#include "core/time/user_locale.h"

namespace morrowly::calendar {
namespace {

std::optional<std::string> lastImportLine(const nlohmann::json& integrations, const Here& here) {
  const auto at = integrations.find("lastIcsImportAt");
  // A missing, non-string or unparsable timestamp gives no line, even when a count is stored.
  if (at == integrations.end() || !at->is_string()) return std::nullopt;
  const auto moment = time::parseIsoInstant(at->get<std::string>());
  if (!moment) return std::nullopt;
  std::string line = "Last import: " + here.locale.mediumDateTime(here.zone.toLocal(*moment));
  const auto count = integrations.find("lastIcsImportCount");
  // The "added" part appears only for a positive integer count. A missing, zero or non-integer
  // count leaves it out.
  if (count != integrations.end() && count->is_number_integer() && count->get<long long>() > 0)
    line += " · " + std::to_string(count->get<long long>()) + " added";
  return line;
}

}  // namespace

IcsPageView icsPageView(const std::vector<tasks::Task>& tasks, const nlohmann::json& integrations, const Here& here) {
  const auto imported = std::count_if(tasks.begin(), tasks.end(), tasks::isIcsTask);
  IcsPageView view;
  view.countLine = imported == 0 ? "No ICS events imported yet"
                                 : std::to_string(imported) + " read-only ICS event" + (imported == 1 ? "" : "s") +
                                       " in Morrowly";
  view.lastImportLine = lastImportLine(integrations, here);
  view.canRemoveAll = imported > 0;
  return view;
}

nlohmann::json pageViewJson(const IcsPageView& view) {
  return {{"countLine", view.countLine},
          {"lastImportLine", view.lastImportLine ? nlohmann::json(*view.lastImportLine) : nlohmann::json()},
          {"canRemoveAll", view.canRemoveAll}};
}

}  // namespace morrowly::calendar
