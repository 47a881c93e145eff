#pragma once

#include <memory>

#include "core/app/services.h"
#include "core/calendar/integrations_store.h"
#include "core/blocks/current_block.h"
#include "core/home/pomodoro_store.h"
#include "core/state/settings_store.h"

namespace morrowly {

// Everything the core holds for one data folder: the stores, created in start-up order
// after the former product's documents have been moved to their new keys.
class App {
 public:
  App(Services services, Appearance appearance);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Services& services() { return services_; }
  const Appearance& appearance() const { return appearance_; }
  // The platform reports a change of the desktop's appearance; the face hears of it.
  void setAppearance(Appearance appearance);

  state::SettingsStore& settings() { return *settings_; }
  calendar::IntegrationsStore& calendarIntegrations() { return *calendarIntegrations_; }
  blocks::CurrentBlockClock& currentBlock() { return *currentBlock_; }
  home::PomodoroStore& pomodoro() { return *pomodoro_; }

 private:
  Services services_;
  Appearance appearance_;
  std::unique_ptr<state::SettingsStore> settings_;
  std::unique_ptr<calendar::IntegrationsStore> calendarIntegrations_;
  std::unique_ptr<blocks::CurrentBlockClock> currentBlock_;
  std::unique_ptr<home::PomodoroStore> pomodoro_;
};

}  // namespace morrowly
