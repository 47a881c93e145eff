#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::sounds {

struct BuiltinSound {
  std::string_view id;
  std::string_view label;
};

// The sounds shipped with the face, in the order the audio page lists them.
std::span<const BuiltinSound> builtinSounds();

inline constexpr std::string_view kBuiltinPrefix = "builtin:";
inline constexpr std::string_view kCustomPrefix = "custom:";

// The imported sound a "custom:<id>" reference names, or nothing.
const nlohmann::json* customSoundOf(std::string_view ref, const nlohmann::json& customSounds);

// What the settings show for a reference: the built-in label or the imported sound's name,
// with "Built-in", "Custom" or "Sound" when it names nothing known.
std::string soundLabel(std::string_view ref, const nlohmann::json& customSounds);

// The "play-sound" event's payload {ref, volume} for the given reference, or the selected one:
// nothing when sound is off or the reference has nothing to play.
std::optional<nlohmann::json> playSoundEvent(const nlohmann::json& settings,
                                             std::optional<std::string_view> ref = std::nullopt);

}  // namespace morrowly::sounds
