#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/base/services.h"
#include "core/state/store_document.h"

namespace morrowly::calendar {

// The calendar-integrations record under "morrowly-calendar-integrations": when the last
// file import with events happened and how many it added, beside the defaults of a
// calendar-account connection that nothing uses yet. Every data field is stored.
class IntegrationsStore {
 public:
  explicit IntegrationsStore(Services& services);
  IntegrationsStore(const IntegrationsStore&) = delete;
  IntegrationsStore& operator=(const IntegrationsStore&) = delete;

  const nlohmann::json& state() const { return state_; }
  std::uint64_t revision() const { return notifier_.revision(); }
  state::ChangeNotifier& changes() { return notifier_; }

  // Sets `lastIcsImportAt` to now and `lastIcsImportCount` to the count.
  void markIcsImportComplete(int count);
  // Reads the stored document again after storage was replaced underneath (a restore).
  void reloadFromStorage();

 private:
  void load();

  Services& services_;
  state::StoreDocument document_;
  state::ChangeNotifier notifier_;
  nlohmann::json state_;
};

}  // namespace morrowly::calendar
