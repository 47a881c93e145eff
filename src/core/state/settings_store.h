#pragma once

#include <nlohmann/json.hpp>

#include "core/base/services.h"
#include "core/state/store_document.h"

namespace morrowly::state {

// Every user preference, persisted under "morrowly-settings". The state is kept as the
// stored JSON so that fields the rules take "as stored" keep their exact shape.
class SettingsStore {
 public:
  SettingsStore(Services& services, bool prefersReducedMotion);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const nlohmann::json& state() const { return state_; }
  std::uint64_t revision() const { return notifier_.revision(); }
  ChangeNotifier& changes() { return notifier_; }

  void setTheme(const nlohmann::json& theme);
  void setDayTransitionEnabled(bool enabled);
  void setZoomLevel(const nlohmann::json& zoom);
  // Rounds the level the store holds now onto the zoom grid, storing it only when that
  // changes it. The window settles its zoom this way at start; storing the level it read
  // instead would undo a change made by another caller in between.
  void normalizeZoomLevel();
  void setSidebar(const nlohmann::json& partial);
  void setPinnedToolkitPanels(const nlohmann::json& ids);
  void setPinnedToolkitPanelsFromList(const nlohmann::json& ids);
  void setWeatherCoords(const nlohmann::json& coords);
  void setAudioPrefs(const nlohmann::json& prefs);
  void addCustomSound(const nlohmann::json& sound);
  void removeCustomSound(const std::string& id);
  void setBlockConfigs(const nlohmann::json& configs);
  void setCategoryConfigs(const nlohmann::json& configs);
  // Reads the stored document again after storage was replaced underneath (a restore).
  void reloadFromStorage();

 private:
  void merge(const std::optional<nlohmann::json>& persisted);
  void commit();

  Services& services_;
  StoreDocument document_;
  ChangeNotifier notifier_;
  nlohmann::json defaults_;
  nlohmann::json state_;
  Scheduler::TimerId cleanupTimer_ = 0;
};

// The stored theme read straight from storage before anything is drawn: "system"
// when the key, its text or the member is missing or unusable.
std::string earlyTheme(KeyValueStore& storage);

}  // namespace morrowly::state
