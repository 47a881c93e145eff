/*
 * Tests the audio helpers that read a settings document holding audioPrefs and customSounds. A
 * sound reference is a string with a builtin: or custom: prefix, and a custom one names an id in
 * the imported list. soundLabel, playSoundEvent and audioPageView each resolve a reference against
 * that list. A reference that does not resolve is handled differently by each: a fallback label,
 * no event, or the default selection.
 */
#include <gtest/gtest.h>

#include "core/sounds/audio_page.h"
#include "core/sounds/sound_refs.h"

using nlohmann::json;
using namespace morrowly::sounds;

namespace {

// Two imported sounds, whose ids a1 and b2 are the targets of the custom: references below.
const json kSounds = json::array({
    {{"id", "a1"}, {"name", "Bell"}, {"dataUrl", "data:audio/mpeg;base64,AA=="}, {"mimeType", "audio/mpeg"}},
    {{"id", "b2"}, {"name", "Knock"}, {"dataUrl", "data:audio/wav;base64,AA=="}, {"mimeType", "audio/wav"}},
});

// Wraps prefs and a sound list into the two settings members the helpers read.
json settingsWith(const json& prefs, const json& sounds = kSounds) {
  return {{"audioPrefs", prefs}, {"customSounds", sounds}};
}

}  // namespace

TEST(SoundLabel, NamesBuiltinsImportsAndFallbacks) {
  const struct {
    const char* ref;
    const char* label;
  } cases[] = {
      {"builtin:chew", "Chew"},  {"builtin:gong", "Built-in"}, {"custom:b2", "Knock"},
      {"custom:gone", "Custom"}, {"other:x", "Sound"},         {"", "Sound"},
  };
  // A known built-in gets its own name. An unknown built-in falls back to Built-in, a missing
  // import to Custom, and any other prefix or an empty reference to Sound.
  for (const auto& c : cases) EXPECT_EQ(soundLabel(c.ref, kSounds), c.label) << c.ref;
}

TEST(PlaySoundEvent, CarriesTheReferenceAndVolumeOnlyWhenThereIsSomethingToPlay) {
  const json on = {{"soundEnabled", true}, {"volume", 35}, {"taskClickSoundId", "custom:a1"}};
  const json off = {{"soundEnabled", false}, {"volume", 35}, {"taskClickSoundId", "builtin:chew"}};
  const struct {
    json settings;
    std::optional<std::string_view> ref;
    std::optional<json> event;
  } cases[] = {
      {settingsWith(on), std::nullopt, json{{"ref", "custom:a1"}, {"volume", 35}}},
      {settingsWith(on), "builtin:piano", json{{"ref", "builtin:piano"}, {"volume", 35}}},
      {settingsWith(on), "builtin:gong", std::nullopt},
      {settingsWith(on), "custom:gone", std::nullopt},
      {settingsWith(off), std::nullopt, std::nullopt},
      {settingsWith(off), "builtin:piano", std::nullopt},
  };
  // With no reference given, the event uses the selected task-click sound. A muted setting, an
  // unknown built-in or a missing import yields no event at all.
  for (const auto& c : cases) EXPECT_EQ(playSoundEvent(c.settings, c.ref), c.event) << c.settings << c.ref.value_or("");
}

TEST(AudioPageView, ShowsTheSelectionVolumeGroupsAndImportedRows) {
  const json view = audioPageView(
      settingsWith({{"soundEnabled", true}, {"volume", 45}, {"taskClickSoundId", "custom:b2"}}));
  // The subtitle joins the selected sound's label and the volume.
  EXPECT_EQ(view["subtitle"], "Knock · 45% volume");
  EXPECT_EQ(view["enabled"], true);
  EXPECT_EQ(view["volume"], 45);
  EXPECT_EQ(view["selected"], "custom:b2");
  // Built-ins come first in a fixed order, then the imports in stored order.
  EXPECT_EQ(view["groups"], json::parse(R"([
    {"label": "Built-in", "options": [{"value": "builtin:happy", "label": "Happy"},
                                      {"value": "builtin:chew", "label": "Chew"},
                                      {"value": "builtin:piano", "label": "Piano"}]},
    {"label": "Imported", "options": [{"value": "custom:a1", "label": "Bell"},
                                      {"value": "custom:b2", "label": "Knock"}]}])"));
  // Only the row matching the selection is marked selected and gets the selection status.
  EXPECT_EQ(view["imported"], json::parse(R"([
    {"id": "a1", "ref": "custom:a1", "name": "Bell", "status": "Imported sound", "selected": false, "canPreview": true},
    {"id": "b2", "ref": "custom:b2", "name": "Knock", "status": "Selected for task clicks", "selected": true,
     "canPreview": true}])"));
  EXPECT_EQ(view["emptyText"], nullptr);
  EXPECT_EQ(view["note"], "Supports `.mp3`, `.wav`, `.ogg`, `.m4a`, and `.aac` up to 512 KB.");
}

// Without soundEnabled the sounds count as enabled, since the third case is not Muted. With no
// usable selection, the subtitle names Happy.
TEST(AudioPageView, MutedAndEmptyAndUnusableStoredValues) {
  const struct {
    json settings;
    const char* subtitle;
    json emptyText;
  } cases[] = {
      {settingsWith({{"soundEnabled", false}, {"volume", 45}, {"taskClickSoundId", "custom:a1"}}), "Muted", nullptr},
      {settingsWith({{"soundEnabled", true}, {"volume", 20}}, json::array()), "Happy · 20% volume",
       "No imported sounds yet."},
      // A selection of a sound no longer stored, and a volume out of range, read as normalised.
      {settingsWith({{"volume", 150}, {"taskClickSoundId", "custom:gone"}}, "not a list"), "Happy · 100% volume",
       "No imported sounds yet."},
  };
  for (const auto& c : cases) {
    const json view = audioPageView(c.settings);
    EXPECT_EQ(view["subtitle"], c.subtitle) << c.settings;
    EXPECT_EQ(view["emptyText"], c.emptyText) << c.settings;
    // The Imported group appears only when there are imported rows.
    EXPECT_EQ(view["groups"].size(), view["imported"].empty() ? 1u : 2u) << c.settings;
    // Preview follows the enabled flag, so rows cannot be previewed while muted.
    for (const auto& row : view["imported"]) EXPECT_EQ(row["canPreview"], view["enabled"]);
  }
}
