/*
 * Checks the pure settings rules in settings_rules.h against tables of inputs and expected
 * outputs. Zoom levels are rounded to a grid and clamped, and audio preferences are filled in and
 * repaired against a list of custom sounds. Pinned panel ids are filtered, and unknown themes fall
 * back. Each rule is called directly, with no store or storage involved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/state/settings_rules.h"

using nlohmann::json;
using namespace morrowly::state;

TEST(ZoomNormalisation, RoundsToTheGridInDoublePrecisionAndClamps) {
  const struct {
    json input;
    double expected;
  } cases[] = {
      {1.35, 1.4000000000000001},
      {2, 1.6},
      {0.66, 0.7000000000000001},
      {0.2, 0.7},
      {1, 1},
      {1.25, 1.3},
      {"1.2", 1},
      {nullptr, 1},
      {json::object(), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(normalizeZoom(c.input), c.expected) << c.input.dump();
  EXPECT_EQ(normalizeZoom(std::numeric_limits<double>::quiet_NaN()), 1.0);
  EXPECT_EQ(normalizeZoom(std::numeric_limits<double>::infinity()), 1.0);
}

// Repeated steps from 1 must land on exactly these doubles, for example 1.2000000000000002 on the
// second step. A step past either bound stays at the bound. jsonNumber writes 1.0 as 1 but keeps
// every digit of a non-integer.
TEST(ZoomNormalisation, StepsLandOnTheDoublesThePageComputes) {
  double z = 1;
  const double expected[] = {1.1, 1.2000000000000002, 1.3};
  for (double e : expected) {
    z = normalizeZoom(z + kZoomStep);
    EXPECT_EQ(z, e);
  }
  EXPECT_EQ(normalizeZoom(1.6 + kZoomStep), 1.6);
  EXPECT_EQ(normalizeZoom(0.7 - kZoomStep), 0.7);
  EXPECT_EQ(jsonNumber(normalizeZoom(1.35)).dump(), "1.4000000000000001");
  EXPECT_EQ(jsonNumber(1.0).dump(), "1");
}

// Each case is normalised against one custom sound, with id abc. Volume is rounded and clamped to
// 0..100 (12.5 gives 13, -3 gives 0), and a non-numeric volume becomes 80. soundEnabled is true
// unless false is given. A click sound id survives only if it is a recognised builtin or an
// existing custom sound; otherwise it becomes builtin:happy. Null input gives the defaults.
TEST(AudioPrefs, NormalisesVolumeEnabledAndSelection) {
  const json sounds = json::array({{{"id", "abc"}, {"name", "Mine"}}});
  const struct {
    json candidate;
    json expected;
  } cases[] = {
      {{{"volume", 150}, {"taskClickSoundId", "custom:gone"}},
       {{"soundEnabled", true}, {"volume", 100}, {"taskClickSoundId", "builtin:happy"}}},
      {{{"soundEnabled", false}, {"volume", 12.5}},
       {{"soundEnabled", false}, {"volume", 13}, {"taskClickSoundId", "builtin:happy"}}},
      {{{"soundEnabled", nullptr}, {"volume", "loud"}, {"taskClickSoundId", "custom:abc"}},
       {{"soundEnabled", true}, {"volume", 80}, {"taskClickSoundId", "custom:abc"}}},
      {{{"volume", -3}, {"taskClickSoundId", "builtin:piano"}},
       {{"soundEnabled", true}, {"volume", 0}, {"taskClickSoundId", "builtin:piano"}}},
      {{{"taskClickSoundId", "builtin:drum"}},
       {{"soundEnabled", true}, {"volume", 80}, {"taskClickSoundId", "builtin:happy"}}},
      {nullptr, defaultAudioPrefs()},
  };
  for (const auto& c : cases) EXPECT_EQ(normalizeAudioPrefs(c.candidate, sounds), c.expected) << c.candidate.dump();
}

// Unknown ids, non-strings and repeats are dropped, and the first occurrences keep their order.
TEST(PinnedToolkitPanels, KeepsKnownIdsOnceInOrder) {
  EXPECT_EQ(cleanPinnedToolkitPanels(json::array({"classes", "weather", "spotify", "classes", 3})),
            json::array({"classes", "spotify"}));
}

TEST(Theme, UnknownValuesAreSystem) {
  EXPECT_EQ(normalizeTheme("dark"), "dark");
  EXPECT_EQ(normalizeTheme("sepia"), "system");
  EXPECT_EQ(normalizeTheme(nullptr), "system");
}
