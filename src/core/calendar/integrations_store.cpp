/*
 * Keeps the calendar-integrations JSON record in memory: defaults first, with the stored document
 * laid over them. Loading happens at construction and in reloadFromStorage, which also notifies
 * listeners. markIcsImportComplete writes the whole record back and notifies.
 */
#include "core/calendar/integrations_store.h"

#include <algorithm>

namespace morrowly::calendar {
namespace {

nlohmann::json defaultIntegrations() {
  return {{"google", {{"connected", false}, {"calendars", nlohmann::json::array()}}},
          {"importPastMonths", 3},
          {"importFutureMonths", 12}};
}

}  // namespace

IntegrationsStore::IntegrationsStore(Services& services)
    : services_(services),
      document_(services, "morrowly-calendar-integrations"),
      notifier_(services.events, "calendarIntegrations") {
  load();
}

void IntegrationsStore::load() {
  state_ = defaultIntegrations();
  // The stored fields replace the defaults one by one.
  if (const auto persisted = document_.read(); persisted && persisted->is_object())
    for (const auto& [key, value] : persisted->items()) state_[key] = value;
}

void IntegrationsStore::reloadFromStorage() {
  load();
  notifier_.changed();
}

void IntegrationsStore::markIcsImportComplete(int count) {
  state_["lastIcsImportAt"] = time::toIso(services_.clock.now());
  // A negative count is stored as 0.
  state_["lastIcsImportCount"] = std::max(count, 0);
  document_.write(state_);
  notifier_.changed();
}

}  // namespace morrowly::calendar
