/*
 * Resolves sound references of the form "builtin:<id>" or "custom:<id>". The three built-ins live
 * in a fixed table, and imported sounds are looked up by id in the settings' list. The results
 * give display labels and the payload of the play-sound event. Every lookup into the JSON goes
 * through `member`, so malformed settings give "nothing" instead of failing.
 */
#include "core/sounds/sound_refs.h"

#include <algorithm>
#include <array>

#include "core/state/settings_rules.h"

namespace morrowly::sounds {
namespace {

using nlohmann::json;

// The order here is the order the audio page lists the built-ins.
constexpr std::array<BuiltinSound, 3> kBuiltins{{{"happy", "Happy"}, {"chew", "Chew"}, {"piano", "Piano"}}};

const BuiltinSound* builtinOf(std::string_view ref) {
  // A reference without the prefix, or with an id the table lacks, gives null.
  if (!ref.starts_with(kBuiltinPrefix)) return nullptr;
  const auto id = ref.substr(kBuiltinPrefix.size());
  const auto it = std::find_if(kBuiltins.begin(), kBuiltins.end(), [&](const BuiltinSound& s) { return s.id == id; });
  return it == kBuiltins.end() ? nullptr : &*it;
}

const json& member(const json& object, const char* key) {
  // A static null stands in for anything absent, so a missing key of a const object is never
  // indexed.
  static const json missing;
  return object.is_object() && object.contains(key) ? object[key] : missing;
}

}  // namespace

std::span<const BuiltinSound> builtinSounds() { return kBuiltins; }

const json* customSoundOf(std::string_view ref, const json& customSounds) {
  if (!ref.starts_with(kCustomPrefix) || !customSounds.is_array()) return nullptr;
  const auto id = ref.substr(kCustomPrefix.size());
  // The first entry whose text id matches wins; entries without a text id are skipped.
  for (const auto& sound : customSounds) {
    const json& soundId = member(sound, "id");
    if (soundId.is_string() && soundId.get_ref<const std::string&>() == id) return &sound;
  }
  return nullptr;
}

std::string soundLabel(std::string_view ref, const json& customSounds) {
  if (ref.starts_with(kBuiltinPrefix)) {
    const auto* builtin = builtinOf(ref);
    // "builtin:xyz" names no table entry and reads "Built-in".
    return std::string(builtin ? builtin->label : "Built-in");
  }
  if (ref.starts_with(kCustomPrefix)) {
    const json* sound = customSoundOf(ref, customSounds);
    // A found sound without a text name still reads "Custom".
    if (sound && member(*sound, "name").is_string()) return (*sound)["name"].get<std::string>();
    return "Custom";
  }
  return "Sound";
}

std::optional<json> playSoundEvent(const json& settings, std::optional<std::string_view> ref) {
  const json& prefs = member(settings, "audioPrefs");
  // Only an explicit false silences; a missing flag leaves sound on.
  if (member(prefs, "soundEnabled") == json(false)) return std::nullopt;
  const json& selected = member(prefs, "taskClickSoundId");
  if (!ref && !selected.is_string()) return std::nullopt;
  // A given reference overrides the selected one, even when the selected value is not a text.
  const std::string chosen(ref ? *ref : std::string_view(selected.get_ref<const std::string&>()));
  const json* custom = customSoundOf(chosen, member(settings, "customSounds"));
  // An imported sound counts as playable only with a text data URL.
  const bool playable = builtinOf(chosen) || (custom && member(*custom, "dataUrl").is_string());
  if (!playable) return std::nullopt;
  return json{{"ref", chosen}, {"volume", state::normalizeVolume(member(prefs, "volume"))}};
}

}  // namespace morrowly::sounds
