#include "platform/core_runtime.h"

#include "platform/data_folder.h"

namespace morrowly::platform {

CoreRuntime::CoreRuntime(const std::filesystem::path& dataFolder, std::optional<time::Instant> start,
                         EventSink& events, Appearance appearance)
    : clock_(start) {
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
  app_ = std::make_unique<App>(Services{*storage, clock_, scheduler_, console_, events, ids_}, appearance, taskRows);
}

}  // namespace morrowly::platform
