#pragma once

#include <memory>

#include "core/base/services.h"
#include "core/blocks/current_block.h"
#include "core/calendar/integrations_store.h"
#include "core/pomodoro/linked_task.h"
#include "core/pomodoro/pomodoro_store.h"
#include "core/state/settings_store.h"
#include "core/tasks/task_focus.h"
#include "core/tasks/task_rows.h"
#include "core/tasks/task_store.h"
#include "core/weather/weather_service.h"

namespace morrowly {

namespace sync {
class Accounts;
struct AccountServices;
}  // namespace sync

// Everything the core holds for one data folder: the stores, created in start-up order
// after the former product's documents have been moved to their new keys.
class App {
 public:
  // Without task rows the task store rewrites its whole document through `storage`.
  App(Services services, Appearance appearance, tasks::TaskRowStore* taskRows = nullptr);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Services& services() { return services_; }
  const Appearance& appearance() const { return appearance_; }
  // The platform reports a change of the desktop's appearance; the face hears of it.
  void setAppearance(Appearance appearance);

  state::SettingsStore& settings() { return *settings_; }
  tasks::TaskStore& tasks() { return *tasks_; }
  tasks::TaskFocusStore& taskFocus() { return *taskFocus_; }

  // The account and the task sync, once the platform has given what they need (the
  // network, the keyring); absent in runs without them.
  void enableAccounts(const sync::AccountServices& platform);
  sync::Accounts* accounts() { return accounts_.get(); }
  // The weather, once the platform has given the network and the location service.
  void enableWeather(sync::HttpClient& http, weather::LocationSource& location, weather::WeatherConfig config);
  weather::WeatherService* weather() { return weather_.get(); }
  calendar::IntegrationsStore& calendarIntegrations() { return *calendarIntegrations_; }
  blocks::CurrentBlockClock& currentBlock() { return *currentBlock_; }
  pomodoro::PomodoroStore& pomodoro() { return *pomodoro_; }
  // Every persistent store reads its document again, after storage was replaced underneath
  // (a restore); each tells the face it changed.
  void reloadStores();

 private:
  Services services_;
  Appearance appearance_;
  std::unique_ptr<state::SettingsStore> settings_;
  std::unique_ptr<tasks::TaskRowStore> documentTaskRows_;
  std::unique_ptr<tasks::TaskStore> tasks_;
  std::unique_ptr<tasks::TaskFocusStore> taskFocus_;
  std::unique_ptr<calendar::IntegrationsStore> calendarIntegrations_;
  std::unique_ptr<blocks::CurrentBlockClock> currentBlock_;
  std::unique_ptr<pomodoro::PomodoroStore> pomodoro_;
  std::unique_ptr<pomodoro::LinkedTaskFollower> linkedTask_;
  std::unique_ptr<weather::WeatherService> weather_;
  // Last, so it goes first: it calls into the stores above.
  std::unique_ptr<sync::Accounts> accounts_;
};

}  // namespace morrowly
