#include "platform/core_runtime.h"

#include "core/sync/accounts.h"
#include "platform/backend_settings.h"
#include "platform/data_folder.h"

namespace morrowly::platform {

CoreRuntime::CoreRuntime(const std::filesystem::path& dataFolder, std::optional<time::Instant> start,
                         EventSink& events, Appearance appearance)
    : health_(events), clock_(start) {
  local_ = std::make_unique<LocalStorage>(databaseFile(dataFolder));
  KeyValueStore* storage = &local_->keyValues();
  tasks::TaskRowStore* taskRows = &local_->taskRows();
  if (!local_->available()) {
    // Keep working in memory; every change then says it could not be stored.
    console_.error("Storage is unavailable (" + local_->error() + "); changes are kept in memory only");
    memoryStorage_ = std::make_unique<MemoryKeyValueStore>(/*available=*/false);
    storage = memoryStorage_.get();
    taskRows = nullptr;
  }
  app_ = std::make_unique<App>(Services{*storage, health_, clock_, scheduler_, console_, events, ids_}, appearance, taskRows);

  const sync::BackendConfig backend = backendConfigFromBuild();
  http_ = std::make_unique<CurlHttpClient>(pending_);
  secrets_ = std::make_unique<KeyringSecretStore>(backend.url, dataFolder, console_, pending_);
  network_ = std::make_unique<GioNetworkState>(backend.url);
  app_->enableAccounts({*http_, *secrets_, *network_, backend});
}

void CoreRuntime::windowFocused() {
  if (auto* accounts = app_->accounts()) accounts->sync().windowFocused();
}

}  // namespace morrowly::platform
