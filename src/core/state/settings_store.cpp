/*
 * Holds every setting as one JSON object, seeded from defaults and merged from the stored document
 * at construction and again in reloadFromStorage. Each setter changes one field of state_ and
 * calls commit, which writes the persisted fields and then notifies the face and listeners. When
 * nothing usable is stored, settings from the older forms are imported, written at once, and their
 * keys removed a second later. earlyTheme reads the theme straight from storage, without a store.
 */
#include "core/state/settings_store.h"

#include "core/base/bounded_json.h"
#include "core/state/key_value_store.h"
#include "core/state/settings_legacy.h"
#include "core/state/settings_rules.h"

namespace morrowly::state {

using nlohmann::json;

SettingsStore::SettingsStore(Services& services, bool prefersReducedMotion)
    : services_(services),
      document_(services, "morrowly-settings"),
      notifier_(services.events, "settings"),
      defaults_(defaultSettings(prefersReducedMotion)),
      state_(defaults_) {
  // state_ already holds the defaults here, so an empty or failed read leaves the store on them.
  merge(document_.read());
}

SettingsStore::~SettingsStore() {
  // The clean-up callback captures this, so a timer still pending must be cancelled before the
  // store goes away.
  if (cleanupTimer_ != 0) services_.scheduler.cancel(cleanupTimer_);
}

void SettingsStore::merge(const std::optional<json>& persisted) {
  // A missing, non-object or empty stored state falls through to the import of the older forms.
  if (persisted && persisted->is_object() && !persisted->empty()) {
    state_ = defaults_;
    // Stored members replace whole default fields, keys outside the defaults included; only theme
    // and audioPrefs are normalised here, and zoomLevel stays as stored.
    for (const auto& [key, value] : persisted->items()) state_[key] = value;
    state_["theme"] = normalizeTheme(persisted->value("theme", json()));
    const json sounds = persisted->contains("customSounds") && (*persisted)["customSounds"].is_array()
                            ? (*persisted)["customSounds"]
                            : json::array();
    state_["audioPrefs"] = normalizeAudioPrefs(persisted->value("audioPrefs", json()), sounds);
    return;
  }
  const auto legacy = importLegacySettings(services_.storage);
  if (!legacy) return;
  state_ = defaults_;
  for (const auto& [key, value] : legacy->items()) state_[key] = value;
  // Store the imported state now, so the clean-up can never remove the only copy.
  document_.write(state_);
  // The id is reset before the clean-up runs, so the destructor never cancels a timer that already
  // fired.
  cleanupTimer_ = services_.scheduler.after(std::chrono::milliseconds(1000), [this] {
    cleanupTimer_ = 0;
    removeLegacySettingsKeys(services_.storage);
  });
}

void SettingsStore::reloadFromStorage() {
  // Resetting first drops fields from before the restore that the newly stored document no longer
  // has.
  state_ = defaults_;
  merge(document_.read());
  notifier_.changed();
}

void SettingsStore::commit() {
  json persisted = json::object();
  // Only the listed fields are written, in that order; other keys merged from storage stay in
  // memory but are not persisted. Listeners are told even when the write fails, because write
  // reports the outcome to storage health itself.
  for (auto field : kPersistedSettingsFields) {
    const std::string key(field);
    if (state_.contains(key)) persisted[key] = state_[key];
  }
  document_.write(persisted);
  notifier_.changed();
}

void SettingsStore::setTheme(const json& theme) {
  // Stored unchanged; readers normalise it.
  state_["theme"] = theme;
  commit();
}

void SettingsStore::setDayTransitionEnabled(bool enabled) {
  state_["dayTransitionEnabled"] = enabled;
  commit();
}

void SettingsStore::setZoomLevel(const json& zoom) {
  // Passing through jsonNumber stores whole levels as integers, the way the default 1 is stored; a
  // non-number gives 1.
  state_["zoomLevel"] = jsonNumber(normalizeZoom(zoom));
  commit();
}

void SettingsStore::normalizeZoomLevel() {
  const json level = jsonNumber(normalizeZoom(state_["zoomLevel"]));
  // Compared as JSON numbers, so a level already on the grid neither writes nor notifies.
  if (state_["zoomLevel"] == level) return;
  state_["zoomLevel"] = level;
  commit();
}

void SettingsStore::setSidebar(const json& partial) {
  // The partial is laid over the current sidebar, which is first replaced by the default sidebar
  // if it is not an object; a non-object partial still commits the sidebar unchanged.
  json sidebar = state_["sidebar"].is_object() ? state_["sidebar"] : defaultSidebar();
  if (partial.is_object()) {
    for (const auto& [key, value] : partial.items()) sidebar[key] = value;
  }
  state_["sidebar"] = sidebar;
  commit();
}

void SettingsStore::setPinnedToolkitPanels(const json& ids) {
  // Stored without checks; setPinnedToolkitPanelsFromList cleans the list first.
  state_["pinnedToolkitPanels"] = ids;
  commit();
}

void SettingsStore::setPinnedToolkitPanelsFromList(const json& ids) {
  setPinnedToolkitPanels(cleanPinnedToolkitPanels(ids));
}

void SettingsStore::setWeatherCoords(const json& coords) {
  state_["weatherCoords"] = coords;
  commit();
}

void SettingsStore::setAudioPrefs(const json& prefs) {
  // The selected sound is checked against the custom sounds held now.
  state_["audioPrefs"] = normalizeAudioPrefs(prefs, state_["customSounds"]);
  commit();
}

void SettingsStore::addCustomSound(const json& sound) {
  json sounds = state_["customSounds"].is_array() ? state_["customSounds"] : json::array();
  sounds.push_back(sound);
  state_["customSounds"] = sounds;
  json prefs = state_["audioPrefs"];
  // The new sound becomes the selection; normalizeAudioPrefs replaces it with the default if no
  // listed sound carries that id.
  prefs["taskClickSoundId"] = "custom:" + sound.value("id", std::string());
  state_["audioPrefs"] = normalizeAudioPrefs(prefs, sounds);
  commit();
}

void SettingsStore::removeCustomSound(const std::string& id) {
  json kept = json::array();
  if (state_["customSounds"].is_array()) {
    for (const auto& sound : state_["customSounds"]) {
      // Every object whose id matches is dropped; entries that are not objects are kept.
      if (!(sound.is_object() && sound.contains("id") && sound["id"] == id)) kept.push_back(sound);
    }
  }
  state_["customSounds"] = kept;
  // If the removed sound was selected, the selection falls back to the default sound.
  state_["audioPrefs"] = normalizeAudioPrefs(state_["audioPrefs"], kept);
  commit();
  // The face drops its cached player of the removed sound.
  services_.events.emit("sound-removed", {{"ref", "custom:" + id}});
}

void SettingsStore::setBlockConfigs(const json& configs) {
  state_["blockConfigs"] = configs;
  commit();
}

void SettingsStore::setCategoryConfigs(const json& configs) {
  state_["categoryConfigs"] = configs;
  commit();
}

std::string earlyTheme(KeyValueStore& storage) {
  // Reads the key directly, so no keep-aside, version check or health notice happens on this path.
  const auto text = storage.getItem("morrowly-settings");
  if (!text) return "system";
  const json doc = parseBoundedJson(*text);
  // A parse failure is not an object, so it also gives "system".
  if (!doc.is_object() || !doc.contains("state") || !doc["state"].is_object()) return "system";
  return normalizeTheme(doc["state"].value("theme", json()));
}

}  // namespace morrowly::state
