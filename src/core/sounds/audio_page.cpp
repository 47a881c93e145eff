/*
 * Builds the audio settings page's view from the whole settings object. The audio preferences are
 * first normalized against the imported sounds, and their enabled flag, volume and selected
 * reference drive the subtitle and each imported row's status. Built-in sounds always form the
 * first option group. Imported sounds with a text id form a second group and the imported list.
 */
#include "core/sounds/audio_page.h"

#include <string>

#include "core/sounds/sound_refs.h"
#include "core/state/settings_rules.h"

namespace morrowly::sounds {

using nlohmann::json;

json audioPageView(const json& settings) {
  // `get<int>()` and `get<std::string>()` below throw unless the normalized preferences hold an
  // integer volume and a text sound id.
  const json prefs = state::normalizeAudioPrefs(settings.value("audioPrefs", json()),
                                                settings.value("customSounds", json::array()));
  const json sounds = settings.value("customSounds", json::array());
  // Only an explicit false mutes; a missing or other value counts as enabled.
  const bool enabled = prefs["soundEnabled"] != json(false);
  const int volume = prefs["volume"].get<int>();
  const std::string selected = prefs["taskClickSoundId"].get<std::string>();

  json builtins = json::array();
  for (const auto& sound : builtinSounds())
    builtins.push_back({{"value", std::string(kBuiltinPrefix) + std::string(sound.id)}, {"label", sound.label}});
  // The built-in group always comes first, even when nothing is imported.
  json groups = json::array({{{"label", "Built-in"}, {"options", builtins}}});

  json options = json::array();
  json imported = json::array();
  // A non-array `customSounds` is treated as an empty list.
  for (const auto& sound : sounds.is_array() ? sounds : json::array()) {
    // Entries without a text id are skipped, so they appear in neither the options nor the
    // imported list.
    if (!sound.is_object() || !sound.value("id", json()).is_string()) continue;
    const std::string id = sound["id"].get<std::string>();
    const std::string ref = std::string(kCustomPrefix) + id;
    const std::string name = soundLabel(ref, sounds);
    const bool isSelected = ref == selected;
    options.push_back({{"value", ref}, {"label", name}});
    imported.push_back({{"id", id},
                        {"ref", ref},
                        {"name", name},
                        {"status", isSelected ? "Selected for task clicks" : "Imported sound"},
                        {"selected", isSelected},
                        {"canPreview", enabled}});
  }
  // The "Imported" group is added only when at least one usable sound was found.
  if (!options.empty()) groups.push_back({{"label", "Imported"}, {"options", options}});

  return {{"enabled", enabled},
          {"volume", volume},
          {"selected", selected},
          {"subtitle", enabled ? soundLabel(selected, sounds) + " · " + std::to_string(volume) + "% volume" : "Muted"},
          {"groups", groups},
          {"imported", imported},
          {"emptyText", imported.empty() ? json("No imported sounds yet.") : json(nullptr)},
          {"note", "Supports `.mp3`, `.wav`, `.ogg`, `.m4a`, and `.aac` up to 512 KB."}};
}

}  // namespace morrowly::sounds
