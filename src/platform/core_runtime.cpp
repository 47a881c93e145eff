#include "platform/core_runtime.h"

#include "platform/data_folder.h"
#include "platform/sqlite_key_value_store.h"

namespace morrowly::platform {

CoreRuntime::CoreRuntime(const std::filesystem::path& dataFolder, std::optional<time::Instant> start,
                         EventSink& events, Appearance appearance)
    : clock_(start) {
  auto sqlite = std::make_unique<SqliteKeyValueStore>(databaseFile(dataFolder));
  if (sqlite->available()) {
    storage_ = std::move(sqlite);
  } else {
    // Keep working in memory; every change then says it could not be stored.
    console_.error("Storage is unavailable (" + sqlite->error() + "); changes are kept in memory only");
    storage_ = std::make_unique<MemoryKeyValueStore>(/*available=*/false);
  }
  app_ = std::make_unique<App>(Services{*storage_, clock_, scheduler_, console_, events, ids_}, appearance);
}

}  // namespace morrowly::platform
