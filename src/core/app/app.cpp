#include "core/app/app.h"

#include "core/state/key_moves.h"

namespace morrowly {

App::App(Services services, Appearance appearance) : services_(services), appearance_(appearance) {
  state::moveLegacyDocuments(services_.storage);
  settings_ = std::make_unique<state::SettingsStore>(services_, appearance_.reducedMotion);
  calendarIntegrations_ = std::make_unique<calendar::IntegrationsStore>(services_);
  currentBlock_ = std::make_unique<blocks::CurrentBlockClock>(services_, *settings_, time::Zone::local());
  pomodoro_ = std::make_unique<home::PomodoroStore>(services_, time::Zone::local());
}

void App::setAppearance(Appearance appearance) {
  if (appearance.dark == appearance_.dark && appearance.reducedMotion == appearance_.reducedMotion) return;
  appearance_ = appearance;
  services_.events.emit("appearance-changed", {{"dark", appearance.dark}, {"reducedMotion", appearance.reducedMotion}});
}

}  // namespace morrowly
