/*
 * Exercises SettingsStore over the fake services. The store loads the morrowly-settings document,
 * repairs some fields on load and runs each setter through the settings rules. After each change
 * it writes the whole state back as a version 0 envelope and emits one store-changed event.
 * storedState and document read and build that {state, version} envelope, so tests check what was
 * persisted and not only the in-memory state.
 */
#include <gtest/gtest.h>

#include "core/app/app.h"
#include "core/state/settings_rules.h"
#include "core/state/settings_store.h"
#include "core/state/theme.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::state;

namespace {

// Returns null when nothing has been written, so a test can tell an untouched store apart. Each
// document read through here must carry version 0.
json storedState(MemoryKeyValueStore& storage) {
  const auto text = storage.getItem("morrowly-settings");
  if (!text) return nullptr;
  const json doc = json::parse(*text);
  EXPECT_EQ(doc["version"], 0);
  return doc["state"];
}

// A non-zero version lets a test store a document that the store cannot migrate.
std::string document(const json& state, int version = 0) { return json{{"state", state}, {"version", version}}.dump(); }

}  // namespace

// The second constructor argument is passed through to defaultSettings; with true,
// dayTransitionEnabled starts false. Constructing the store alone writes nothing.
TEST(SettingsStore, DefaultsFollowTheDesktopsMotionPreference) {
  fakes::FakeServices fake;
  auto services = fake.services();
  EXPECT_EQ(SettingsStore(services, false).state(), defaultSettings(false));
  EXPECT_FALSE(SettingsStore(services, true).state()["dayTransitionEnabled"].get<bool>());
  EXPECT_FALSE(fake.storage.getItem("morrowly-settings"));  // nothing is written before a change
}

// On load only theme and audioPrefs are repaired: sepia becomes system, and volume 150 and the
// missing custom sound are normalised. An odd sidebar value and the off-grid zoom 1.25 are kept
// exactly as stored.
TEST(SettingsStore, LoadRepairsThemeAndSoundsAndTakesTheRestAsStored) {
  fakes::FakeServices fake;
  fake.storage.setItem("morrowly-settings",
                       document({{"theme", "sepia"},
                                 {"audioPrefs", {{"volume", 150}, {"taskClickSoundId", "custom:missing"}}},
                                 {"sidebar", "odd"},
                                 {"zoomLevel", 1.25}}));
  auto services = fake.services();
  SettingsStore store(services, false);
  EXPECT_EQ(store.state()["theme"], "system");
  EXPECT_EQ(store.state()["audioPrefs"],
            json({{"soundEnabled", true}, {"volume", 100}, {"taskClickSoundId", "builtin:happy"}}));
  EXPECT_EQ(store.state()["sidebar"], "odd");
  EXPECT_EQ(store.state()["zoomLevel"], 1.25);
}

// Invalid JSON and a version 1 document both leave the defaults in memory and log a diagnostic.
// The first setter then writes the defaults plus its change over the unreadable text.
TEST(SettingsStore, UnreadableDocumentsKeepDefaultsUntilTheNextChange) {
  const struct {
    std::string text;
    std::string diagnostic;
  } cases[] = {
      {"{not json", "not valid JSON"},
      {document({{"theme", "dark"}}, 1), "couldn't be migrated since no migrate function was provided"},
  };
  for (const auto& c : cases) {
    fakes::FakeServices fake;
    fake.storage.setItem("morrowly-settings", c.text);
    auto services = fake.services();
    SettingsStore store(services, false);
    EXPECT_EQ(store.state(), defaultSettings(false)) << c.text;
    EXPECT_TRUE(fake.console.contains(c.diagnostic)) << c.text;
    store.setTheme("dark");
    EXPECT_EQ(storedState(fake.storage)["theme"], "dark");
  }
}

// Five setters each emit one store-changed event, and the revision counts up to 5. setSidebar with
// only open given keeps width at 220. setAudioPrefs does not keep the earlier soundEnabled false:
// a call with only volume normalises soundEnabled back to true. The zoom is persisted with its
// full digits.
TEST(SettingsStore, SettersNormaliseWriteAndAnnounceEachChange) {
  fakes::FakeServices fake;
  auto services = fake.services();
  SettingsStore store(services, false);

  store.setZoomLevel(1.35);
  EXPECT_NE(fake.storage.getItem("morrowly-settings")->find("\"zoomLevel\":1.4000000000000001"), std::string::npos);
  store.setSidebar({{"open", false}});
  EXPECT_EQ(store.state()["sidebar"]["width"], 220);
  EXPECT_EQ(store.state()["sidebar"]["open"], false);
  store.setPinnedToolkitPanelsFromList(json::array({"spotify", "spotify", "nope"}));
  EXPECT_EQ(storedState(fake.storage)["pinnedToolkitPanels"], json::array({"spotify"}));
  store.setAudioPrefs({{"soundEnabled", false}});
  EXPECT_EQ(store.state()["audioPrefs"]["soundEnabled"], false);
  store.setAudioPrefs({{"volume", 30}});
  EXPECT_EQ(store.state()["audioPrefs"]["soundEnabled"], true);

  ASSERT_EQ(fake.events.events.size(), 5u);
  EXPECT_EQ(fake.events.events.back().first, "store-changed");
  EXPECT_EQ(fake.events.events.back().second, json({{"store", "settings"}, {"revision", 5}}));
  EXPECT_EQ(storedState(fake.storage), store.state());
}

// normalizeZoomLevel rounds the loaded 1.25 to 1.3 and writes it. On 0.9, which is already on the
// grid, it writes and emits nothing, so only two events occur: the first normalisation and
// setZoomLevel.
TEST(SettingsStore, NormalizingTheZoomRoundsWhatIsStoredNowAndWritesOnlyAChange) {
  fakes::FakeServices fake;
  fake.storage.setItem("morrowly-settings", document({{"zoomLevel", 1.25}}));
  auto services = fake.services();
  SettingsStore store(services, false);
  EXPECT_EQ(store.state()["zoomLevel"], 1.25);

  store.normalizeZoomLevel();
  EXPECT_EQ(storedState(fake.storage)["zoomLevel"], 1.3);
  store.setZoomLevel(0.9);
  store.normalizeZoomLevel();
  EXPECT_EQ(storedState(fake.storage)["zoomLevel"], 0.9);
  EXPECT_EQ(fake.events.events.size(), 2u);
}

// Adding a sound selects it, so after two adds the selection is custom:b. Removing an unselected
// sound keeps the selection. Removing the selected one falls back to builtin:happy and leaves the
// list empty.
TEST(SettingsStore, CustomSoundsSelectOnAddAndFallBackOnRemove) {
  fakes::FakeServices fake;
  auto services = fake.services();
  SettingsStore store(services, false);
  store.addCustomSound(
      {{"id", "a"}, {"name", "A"}, {"dataUrl", "data:audio/mpeg;base64,AA"}, {"mimeType", "audio/mpeg"}});
  store.addCustomSound(
      {{"id", "b"}, {"name", "B"}, {"dataUrl", "data:audio/mpeg;base64,AA"}, {"mimeType", "audio/mpeg"}});
  EXPECT_EQ(store.state()["audioPrefs"]["taskClickSoundId"], "custom:b");
  store.removeCustomSound("a");
  EXPECT_EQ(store.state()["audioPrefs"]["taskClickSoundId"], "custom:b");
  store.removeCustomSound("b");
  EXPECT_EQ(store.state()["audioPrefs"]["taskClickSoundId"], "builtin:happy");
  EXPECT_EQ(store.state()["customSounds"], json::array());
}

// Over a MemoryKeyValueStore built with false, setters still change the in-memory state. Each
// change logs one console line, so two changes give two lines, and the lines mention unavailable.
TEST(SettingsStore, UnavailableStorageKeepsChangesInMemoryAndSaysSoEachTime) {
  fakes::FakeServices fake;
  MemoryKeyValueStore unavailable(false);
  Services services{unavailable, fake.health, fake.clock, fake.scheduler, fake.console,
                    fake.events, fake.ids,    fake.zone,  fake.locale};
  SettingsStore store(services, false);
  store.setTheme("dark");
  store.setZoomLevel(1.2);
  EXPECT_EQ(store.state()["theme"], "dark");
  EXPECT_EQ(fake.console.lines.size(), 2u);
  EXPECT_TRUE(fake.console.contains("unavailable"));
}

// earlyTheme reads only the theme from the raw stored text. It gives system when the key is
// absent, unparsable, has no theme or holds an unknown one. resolveTheme maps system to dark or
// light from Appearance and passes an explicit theme through.
TEST(EarlyTheme, ReadsTheStoredThemeOrSystem) {
  const struct {
    std::optional<std::string> stored;
    std::string expected;
  } cases[] = {
      {std::nullopt, "system"},
      {"garbage", "system"},
      {document({{"zoomLevel", 1}}), "system"},
      {document({{"theme", "dark"}}), "dark"},
      {document({{"theme", "sepia"}}), "system"},
  };
  for (const auto& c : cases) {
    MemoryKeyValueStore storage;
    if (c.stored) storage.setItem("morrowly-settings", *c.stored);
    EXPECT_EQ(earlyTheme(storage), c.expected);
  }
  EXPECT_EQ(resolveTheme("system", Appearance{.dark = true}), "dark");
  EXPECT_EQ(resolveTheme("system", Appearance{}), "light");
  EXPECT_EQ(resolveTheme("light", Appearance{.dark = true}), "light");
}
