/*
 * Builds the core's services for one data folder and hands them to the App. Storage comes first:
 * when the database cannot be opened, the run falls back to an in-memory store marked unavailable
 * and reports why, including where a damaged file's copy went. Accounts then get the HTTP client,
 * the keyring, the network watch and the build's backend. Weather gets a location source chosen by
 * a setting.
 */
#include "platform/core_runtime.h"

#include "core/sync/accounts.h"
#include "platform/backend_settings.h"
#include "platform/data_folder.h"
#include "platform/weather_settings.h"

namespace morrowly::platform {

CoreRuntime::CoreRuntime(const std::filesystem::path& dataFolder, std::optional<time::Instant> start, EventSink& events,
                         Appearance appearance)
    : health_(events), clock_(start) {
  local_ = std::make_unique<LocalStorage>(databaseFile(dataFolder));
  KeyValueStore* storage = &local_->keyValues();
  tasks::TaskRowStore* taskRows = &local_->taskRows();
  if (!local_->available()) {
    // Keep working in memory; every change then says it could not be stored.
    const auto file = databaseFile(dataFolder).string();
    console_.error("Storage is unavailable (" + local_->error() + "); changes are kept in memory only");
    health_.writeFailed("The data file " + file + " could not be opened (" + local_->error() +
                        "), so changes are not saved");
    if (const auto& copy = local_->damagedCopy()) {
      // The damaged file stays where it is, untouched, for repair or rescue.
      const std::string kept = copy->ok() ? "a copy was kept as " + copy->value().string()
                                          : "no copy of it could be made (" + copy->error() + ")";
      const std::string notice = "The data file " + file +
                                 " is damaged and could not be opened. It was left as it is, and " + kept + ".";
      console_.error(notice);
      health_.notice(notice);
    }
    // The in-memory store is created as unavailable, and taskRows goes to null, so App gets no
    // task row store from a database that did not open.
    memoryStorage_ = std::make_unique<MemoryKeyValueStore>(/*available=*/false);
    storage = memoryStorage_.get();
    taskRows = nullptr;
  }
  app_ = std::make_unique<App>(Services{*storage, health_, clock_, scheduler_, console_, events, ids_, zone_, locale_},
                               appearance, taskRows);

  const sync::BackendConfig backend = backendConfigFromBuild();
  // http_, secrets_ and location_ are all given pending_, so busy() counts their outstanding work
  // together.
  http_ = std::make_unique<CurlHttpClient>(pending_);
  secrets_ = std::make_unique<KeyringSecretStore>(backend.url, dataFolder, console_, pending_);
  network_ = std::make_unique<GioNetworkState>(backend.url);
  app_->enableAccounts({*http_, *secrets_, *network_, backend});
  if (locationEnabled()) {
    location_ = std::make_unique<GeoclueLocation>(pending_);
  } else {
    location_ = std::make_unique<weather::NoLocation>();
  }
  app_->enableWeather(*http_, *location_, weatherConfigFromBuild());
}

void CoreRuntime::windowFocused() {
  // Accounts may be absent, so focus is passed on to sync only when app_->accounts() gives one.
  if (auto* accounts = app_->accounts()) accounts->sync().windowFocused();
}

}  // namespace morrowly::platform
