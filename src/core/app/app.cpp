/*
 * Builds the core's stores for one data folder in dependency order and adds the optional services
 * later. The constructor moves the legacy documents first, then creates the settings, then the
 * task store over either the given row store or rows it owns itself, then the stores that use
 * those. The linked-task follower comes last because it holds the pomodoro, task and focus stores.
 * Accounts and weather are added through the enable calls; reloadStores rereads the persistent
 * stores, and setAppearance emits an event only on a real change.
 */
#include "core/app/app.h"

#include "core/state/key_moves.h"
#include "core/sync/accounts.h"
#include "core/tasks/task_document.h"

namespace morrowly {

App::App(Services services, Appearance appearance, tasks::TaskRowStore* taskRows)
    : services_(services), appearance_(appearance) {
  // Runs before any store is created, so each store finds its document at the new key.
  state::moveLegacyDocuments(services_.storage);
  settings_ = std::make_unique<state::SettingsStore>(services_, appearance_.reducedMotion);
  // The fallback row store is owned by App; a row store that is passed in stays owned by the
  // caller.
  if (!taskRows) {
    documentTaskRows_ = std::make_unique<tasks::DocumentTaskRows>(services_);
    taskRows = documentTaskRows_.get();
  }
  // Needs the settings store, so the settings must be created first.
  tasks_ = std::make_unique<tasks::TaskStore>(services_, *settings_, *taskRows);
  taskFocus_ = std::make_unique<tasks::TaskFocusStore>(services_.events);
  calendarIntegrations_ = std::make_unique<calendar::IntegrationsStore>(services_);
  currentBlock_ = std::make_unique<blocks::CurrentBlockClock>(services_, *settings_, services_.zone);
  pomodoro_ = std::make_unique<pomodoro::PomodoroStore>(services_, services_.zone);
  linkedTask_ = std::make_unique<pomodoro::LinkedTaskFollower>(*pomodoro_, *tasks_, *taskFocus_);
}

App::~App() = default;

void App::enableAccounts(const sync::AccountServices& platform) {
  // Replaces any earlier accounts object and needs the task store.
  accounts_ = std::make_unique<sync::Accounts>(services_, platform, *tasks_);
}

void App::enableWeather(sync::HttpClient& http, weather::LocationSource& location, weather::WeatherConfig config) {
  weather_ = std::make_unique<weather::WeatherService>(http, location, std::move(config));
}

void App::reloadStores() {
  settings_->reloadFromStorage();
  tasks_->reloadFromStorage();
  calendarIntegrations_->reloadFromStorage();
  pomodoro_->reloadFromStorage();
}

void App::setAppearance(Appearance appearance) {
  // Nothing happens when both flags are unchanged; otherwise the event carries both flags.
  if (appearance.dark == appearance_.dark && appearance.reducedMotion == appearance_.reducedMotion) return;
  appearance_ = appearance;
  services_.events.emit("appearance-changed", {{"dark", appearance.dark}, {"reducedMotion", appearance.reducedMotion}});
}

}  // namespace morrowly
