#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/app.h"
#include "core/sync/accounts.h"
#include "core/time/user_locale.h"
#include "platform/curl_http_client.h"
#include "platform/file_secret_store.h"
#include "platform/glib_scheduler.h"
#include "platform/local_storage.h"
#include "platform/random_ids.h"
#include "platform/stderr_console.h"

namespace morrowly::integration {

// This machine's clock, set off from the real one by a chosen amount.
class SkewedClock : public Clock {
 public:
  time::Instant now() const override;
  std::int64_t offsetMs = 0;
  std::optional<time::Instant> frozen;  // when set, the clock stands still there
};

// Every console line, kept for the test to read, and also printed.
class CapturingConsole : public Console {
 public:
  void log(Level level, std::string_view message) override;
  std::vector<std::string> lines;
};

class SwitchableNetwork : public sync::NetworkState {
 public:
  bool online() const override { return online_; }
  void subscribe(std::function<void(bool)> listener) override { listeners_.push_back(std::move(listener)); }
  void set(bool online);

 private:
  bool online_ = true;
  std::vector<std::function<void(bool)>> listeners_;
};

// One installation of Morrowly: the app on its own data folder with a real SQLite file,
// the real HTTP client and a session file, talking to the backend double.
class Machine {
 public:
  Machine(const std::filesystem::path& folder, const sync::BackendConfig& backend, std::int64_t clockOffsetMs = 0);
  ~Machine();

  tasks::TaskStore& tasks() { return app_->tasks(); }
  sync::SessionStore& session() { return app_->accounts()->session(); }
  sync::TaskSync& sync() { return app_->accounts()->sync(); }
  sync::BackendClient& client() { return app_->accounts()->client(); }
  SkewedClock& clock() { return clock_; }
  SwitchableNetwork& network() { return network_; }
  CapturingConsole& console() { return console_; }
  const std::filesystem::path& folder() const { return folder_; }
  sync::HttpClient& http() { return http_; }

  // Runs the main loop until `done` holds (false after `seconds`).
  bool runUntil(const std::function<bool()>& done, int seconds = 30);
  // Signs in (or up) and waits for the answer: the error text, or nullopt.
  std::optional<std::string> signIn(const std::string& email, const std::string& password);
  std::optional<std::string> signUp(const std::string& email, const std::string& password);
  // Runs one sync to its end (or lets the run under way end) and gives the status name.
  std::string syncNow();
  // Waits until the run that signing in started has ended.
  void settle();

  std::vector<std::string> titles();

 private:
  std::filesystem::path folder_;
  SkewedClock clock_;
  CapturingConsole console_;
  platform::NullEventSink events_;
  StorageHealth health_{events_};
  platform::RandomIds ids_;
  time::Zone zone_ = time::Zone::local();
  time::UserLocale locale_ = time::UserLocale::named("en_US");
  platform::GlibScheduler scheduler_;
  std::unique_ptr<platform::LocalStorage> storage_;
  platform::PendingWork pending_;
  platform::CurlHttpClient http_;
  platform::FileSecretStore secrets_;
  SwitchableNetwork network_;
  std::unique_ptr<App> app_;
};

// A folder of its own under the system's temporary folder, removed at the end.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace morrowly::integration
