/*
 * Covers moving stored documents from older key names to current ones, and importing older
 * settings when the app starts. moveLegacyDocuments moves an older key only when its current key
 * is absent, and otherwise leaves both. Constructing App runs the import: settings are built from
 * defaults plus whatever older forms supply and written under the current settings key. The
 * sources are then removed by a task scheduled one second later, and the tests read the fake
 * storage before and after that delay.
 */
#include <gtest/gtest.h>

#include "core/app/app.h"
#include "core/state/key_moves.h"
#include "core/state/settings_rules.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;

namespace {

// A key and value to seed storage with.
struct Stored {
  std::string key, value;
};

}  // namespace

TEST(KeyMoves, MoveOnlyIntoAnEmptyKey) {
  const struct {
    std::vector<Stored> before;
    std::map<std::string, std::string> after;
  } cases[] = {
      {{{"tidewise-tasks", "old"}}, {{"morrowly-tasks", "old"}}},
      {{{"tidewise-tasks", "old"}, {"morrowly-tasks", "new"}}, {{"morrowly-tasks", "new"}, {"tidewise-tasks", "old"}}},
      {{{"morrowly-pomodoro", "new"}}, {{"morrowly-pomodoro", "new"}}},
      {{{"tidewise-pomodoro", ""}, {"tidewise-calendar-integrations", "x"}},
       {{"morrowly-pomodoro", ""}, {"morrowly-calendar-integrations", "x"}}},
  };
  // An empty value at an older key still moves, since only the presence of the current key blocks
  // a move.
  for (const auto& c : cases) {
    MemoryKeyValueStore storage;
    for (const auto& s : c.before) storage.setItem(s.key, s.value);
    state::moveLegacyDocuments(storage);
    // items() returns the whole store, so any stray key fails the check.
    EXPECT_EQ(storage.items(), c.after);
  }
}

// Starting the core on a folder of older keys: what settings load, and which keys are
// left before and after the delayed clean-up.
TEST(SettingsImport, OlderFormsAreImportedStoredAndCleanedUpASecondLater) {
  // An empty current settings document. Beside it the older document cannot simply be moved, so
  // its fields are imported and its key is removed after the delay.
  const json emptyDoc = {{"state", json::object()}, {"version", 0}};
  const struct {
    const char* name;
    std::vector<Stored> before;
    json expectedFields;
    std::vector<std::string> removedLater;
    std::vector<std::string> kept;
  } cases[] = {
      {"whole document moved, nothing to clean",
       {{"tidewise-settings", json{{"state", {{"theme", "dark"}}}, {"version", 0}}.dump()}},
       {{"theme", "dark"}},
       {},
       {}},
      {"whole legacy document beside an empty new one",
       {{"morrowly-settings", emptyDoc.dump()}, {"tidewise-settings", json{{"state", {{"zoomLevel", 1.2}}}}.dump()}},
       {{"zoomLevel", 1.2}},
       {"tidewise-settings"},
       {}},
      {"legacy document without a state member",
       {{"morrowly-settings", emptyDoc.dump()}, {"tidewise-settings", json{{"theme", "light"}}.dump()}},
       {{"theme", "light"}},
       {"tidewise-settings"},
       {}},
      {"scattered former zoom key", {{"twd:zoom-level", "1.25"}}, {{"zoomLevel", 1.25}}, {"twd:zoom-level"}, {}},
      {"an empty current zoom key wins over the former one",
       {{"mwy:zoom-level", ""}, {"twd:zoom-level", "1.2"}},
       json::object(),
       {},
       {"mwy:zoom-level", "twd:zoom-level"}},
      {"each scattered field on its own; current keys are never removed",
       {{"morrowly.home.day-transition.v1", "false"},
        {"twd-sidebar-state-v2", R"({"open":false,"width":300})"},
        {"twd-toolkit-pinned-panels-v1", R"(["classes"])"},
        {"mwy.weather.manualCoords", R"({"lat":52.5,"lon":13.4,"name":"x"})"},
        {"tidewise-block-configs", "not json"},
        {"morrowly-category-configs", R"([{"name":"Work","color":"#da322f"}])"}},
       {{"dayTransitionEnabled", false},
        {"sidebar",
         {{"open", false},
          {"width", 300},
          {"mode", "tasks"},
          {"taskOrder", json::array()},
          {"socialOrder", json::array()},
          {"appOrder", json::array()}}},
        {"pinnedToolkitPanels", {"classes"}},
        {"weatherCoords", {{"lat", 52.5}, {"lon", 13.4}}},
        {"categoryConfigs", json::array({{{"name", "Work"}, {"color", "#da322f"}}})}},
       {"twd-sidebar-state-v2", "twd-toolkit-pinned-panels-v1", "tidewise-block-configs"},
       {"morrowly.home.day-transition.v1", "mwy.weather.manualCoords", "morrowly-category-configs"}},
  };
  // In the scattered case the sidebar is filled out with a default mode and empty orders, and the
  // weather coordinates keep only lat and lon. An older key holding text that is not JSON adds no
  // field but is still removed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fakes::FakeServices fake;
    for (const auto& s : c.before) fake.storage.setItem(s.key, s.value);
    // Building the app runs the key moves and the settings import during construction.
    App app(fake.services(), Appearance{});

    // The expected state is the defaults with only the case's fields replaced.
    json expected = state::defaultSettings(false);
    for (const auto& [key, value] : c.expectedFields.items()) expected[key] = value;
    EXPECT_EQ(app.settings().state(), expected);
    if (!c.removedLater.empty()) {
      // The imported state is stored before its source can be removed.
      ASSERT_TRUE(fake.storage.getItem("morrowly-settings"));
      EXPECT_EQ(json::parse(*fake.storage.getItem("morrowly-settings"))["state"], expected);
    }

    fake.scheduler.advance(999);
    // At 999 ms the sources are all still present.
    for (const auto& key : c.removedLater) EXPECT_TRUE(fake.storage.getItem(key)) << key;
    fake.scheduler.advance(1);
    for (const auto& key : c.removedLater) EXPECT_FALSE(fake.storage.getItem(key)) << key;
    for (const auto& key : c.kept) EXPECT_TRUE(fake.storage.getItem(key)) << key;
    // In every case no older settings document remains after the delay, whether it was moved or
    // removed.
    EXPECT_FALSE(fake.storage.getItem("tidewise-settings"));
  }
}
