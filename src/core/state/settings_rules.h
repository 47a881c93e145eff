#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::state {

inline constexpr double kZoomDefault = 1.0;
inline constexpr double kZoomMin = 0.7;
inline constexpr double kZoomMax = 1.6;
inline constexpr double kZoomStep = 0.1;
inline constexpr std::string_view kDefaultSoundRef = "builtin:happy";

// A number as the face's JSON would write it: whole values without a fraction.
nlohmann::json jsonNumber(double value);

// round(value / 0.1) × 0.1 in double precision, halves up, limited to 0.7…1.6; not a
// finite number gives 1. The stored double is the computed one (1.35 → 1.4000000000000001).
double normalizeZoom(const nlohmann::json& value);
double normalizeZoom(double value);

// Rounded to a whole percentage within 0…100; anything else gives 80.
int normalizeVolume(const nlohmann::json& value);

std::string normalizeTheme(const nlohmann::json& value);

bool isBuiltinSoundId(std::string_view id);

// The sound preferences laid over the defaults, the volume normalised and the selected
// sound checked against the built-in sounds and the given imported sounds.
nlohmann::json normalizeAudioPrefs(const nlohmann::json& candidate, const nlohmann::json& customSounds);

// Known toolkit panels in the given order, repeats and unknown ids removed.
nlohmann::json cleanPinnedToolkitPanels(const nlohmann::json& ids);

nlohmann::json defaultSidebar();
nlohmann::json defaultAudioPrefs();
nlohmann::json defaultSettings(bool prefersReducedMotion);

// The fields written under "morrowly-settings", in document order.
inline constexpr std::string_view kPersistedSettingsFields[] = {
    "theme",         "dayTransitionEnabled", "zoomLevel",    "sidebar",      "pinnedToolkitPanels",
    "weatherCoords", "audioPrefs",           "customSounds", "blockConfigs", "categoryConfigs"};

}  // namespace morrowly::state
