/*
 * Normalisation rules and default documents for the settings. Each normaliser accepts JSON of any
 * type and returns a value of the expected shape, falling back to a fixed default when the input
 * is unusable. The audio preferences rule checks the selected sound against the built-in ids and
 * the given imported sounds. The pinned-panels rule checks ids against the known toolkit panels.
 */
#include "core/state/settings_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/state/toolkit_panels.h"

namespace morrowly::state {

nlohmann::json jsonNumber(double value) {
  // Below 2^53 every whole double is exact and fits an int64, so 2.0 is returned as the integer 2,
  // while 1.5, infinities and larger values stay doubles.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9007199254740992.0) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

double normalizeZoom(double value) {
  if (!std::isfinite(value)) return kZoomDefault;
  // Math.round: halves go up, also for negative values.
  const double steps = std::floor(value / kZoomStep + 0.5);
  // The rounded grid value is then clamped to the range: 0.5 gives 5 steps, 0.5, and is raised to
  // 0.7; 1.35 gives 14 steps and 1.4000000000000001.
  return std::clamp(steps * kZoomStep, kZoomMin, kZoomMax);
}

double normalizeZoom(const nlohmann::json& value) {
  if (!value.is_number()) return kZoomDefault;
  return normalizeZoom(value.get<double>());
}

int normalizeVolume(const nlohmann::json& value) {
  if (!value.is_number()) return 80;
  const double v = value.get<double>();
  if (!std::isfinite(v)) return 80;
  // Rounds halves up, then clamps: 49.5 gives 50, -3 gives 0 and 140 gives 100; a non-number or
  // non-finite value gives 80.
  return static_cast<int>(std::clamp(std::floor(v + 0.5), 0.0, 100.0));
}

std::string normalizeTheme(const nlohmann::json& value) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    // Any other string, and any non-string, falls back to "system".
    if (s == "light" || s == "dark" || s == "system") return s;
  }
  return "system";
}

bool isBuiltinSoundId(std::string_view id) { return id == "happy" || id == "chew" || id == "piano"; }

namespace {

bool isValidSoundRef(const std::string& ref, const nlohmann::json& customSounds) {
  constexpr std::string_view builtin = "builtin:", custom = "custom:";
  // A "builtin:" ref must name one of the three built-in ids; a "custom:" ref must match the id
  // member of an object in customSounds, and a non-array list rejects every custom ref.
  if (ref.starts_with(builtin)) return isBuiltinSoundId(std::string_view(ref).substr(builtin.size()));
  if (!ref.starts_with(custom) || !customSounds.is_array()) return false;
  const std::string id = ref.substr(custom.size());
  return std::any_of(customSounds.begin(), customSounds.end(), [&](const nlohmann::json& sound) {
    return sound.is_object() && sound.contains("id") && sound["id"] == id;
  });
}

}  // namespace

nlohmann::json normalizeAudioPrefs(const nlohmann::json& candidate, const nlohmann::json& customSounds) {
  nlohmann::json prefs = defaultAudioPrefs();
  if (candidate.is_object()) {
    // Every member of the candidate is copied over the defaults, unknown keys included; the three
    // known fields are then replaced below.
    for (const auto& [key, value] : candidate.items()) prefs[key] = value;
  }
  const auto member = [&](const char* key) {
    return candidate.is_object() && candidate.contains(key) ? candidate[key] : nlohmann::json();
  };
  const nlohmann::json volume = member("volume");
  prefs["volume"] = volume.is_null() ? 80 : normalizeVolume(volume);
  const nlohmann::json enabled = member("soundEnabled");
  // Only an absent or null soundEnabled becomes true; any other value is kept as given, whatever
  // its type.
  prefs["soundEnabled"] = enabled.is_null() ? nlohmann::json(true) : enabled;
  const nlohmann::json ref = member("taskClickSoundId");
  // A non-string or unmatched ref falls back to kDefaultSoundRef, for example "custom:x" once
  // sound x is no longer in the list.
  prefs["taskClickSoundId"] = ref.is_string() && isValidSoundRef(ref.get<std::string>(), customSounds)
                                  ? ref
                                  : nlohmann::json(std::string(kDefaultSoundRef));
  return prefs;
}

nlohmann::json cleanPinnedToolkitPanels(const nlohmann::json& ids) {
  nlohmann::json result = nlohmann::json::array();
  if (!ids.is_array()) return result;
  for (const auto& id : ids) {
    if (!id.is_string()) continue;
    if (!findToolkitPanel(id.get_ref<const std::string&>())) continue;
    // Repeats keep only their first occurrence: ["classes","spotify","classes","x"] gives
    // ["classes","spotify"].
    if (std::find(result.begin(), result.end(), id) != result.end()) continue;
    result.push_back(id);
  }
  return result;
}

nlohmann::json defaultSidebar() {
  return {{"open", true},
          {"width", 220},
          {"mode", "tasks"},
          {"taskOrder", nlohmann::json::array()},
          {"socialOrder", nlohmann::json::array()},
          {"appOrder", nlohmann::json::array()}};
}

nlohmann::json defaultAudioPrefs() {
  return {{"soundEnabled", true}, {"volume", 80}, {"taskClickSoundId", std::string(kDefaultSoundRef)}};
}

nlohmann::json defaultSettings(bool prefersReducedMotion) {
  return {{"theme", "system"},
          {"dayTransitionEnabled", !prefersReducedMotion},
          {"zoomLevel", 1},
          {"sidebar", defaultSidebar()},
          {"pinnedToolkitPanels", nlohmann::json::array()},
          {"weatherCoords", nullptr},
          {"audioPrefs", defaultAudioPrefs()},
          {"customSounds", nlohmann::json::array()},
          {"blockConfigs", nlohmann::json::array()},
          {"categoryConfigs", nlohmann::json::array()}};
}

}  // namespace morrowly::state
