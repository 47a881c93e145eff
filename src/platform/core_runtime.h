#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "core/app/app.h"
#include "core/state/key_value_store.h"
#include "core/time/user_locale.h"
#include "platform/curl_http_client.h"
#include "platform/geoclue_location.h"
#include "platform/gio_network_state.h"
#include "platform/glib_scheduler.h"
#include "platform/keyring_secret_store.h"
#include "platform/local_storage.h"
#include "platform/pending_work.h"
#include "platform/random_ids.h"
#include "platform/stderr_console.h"
#include "platform/system_clock.h"

namespace morrowly::platform {

// The core wired to real services for one data folder: the same for the window and the
// command line, which differ only in where events go.
class CoreRuntime {
 public:
  CoreRuntime(const std::filesystem::path& dataFolder, std::optional<time::Instant> start, EventSink& events,
              Appearance appearance);
  App& app() { return *app_; }
  GlibScheduler& scheduler() { return scheduler_; }
  // Requests or keyring calls whose answers have not reached the main loop yet.
  bool busy() const { return pending_.count() > 0; }
  // The shell reports that the window regained focus.
  void windowFocused();

 private:
  StderrConsole console_;
  StorageHealth health_;
  std::unique_ptr<LocalStorage> local_;
  std::unique_ptr<KeyValueStore> memoryStorage_;
  SystemClock clock_;
  // The one place the machine's zone and the user's locale are read.
  const time::Zone zone_ = time::Zone::local();
  const time::UserLocale locale_ = time::UserLocale::user();
  GlibScheduler scheduler_;
  RandomIds ids_;
  PendingWork pending_;
  std::unique_ptr<CurlHttpClient> http_;
  std::unique_ptr<KeyringSecretStore> secrets_;
  std::unique_ptr<GioNetworkState> network_;
  std::unique_ptr<weather::LocationSource> location_;
  // Last, so it goes first, before the services it calls.
  std::unique_ptr<App> app_;
};

}  // namespace morrowly::platform
