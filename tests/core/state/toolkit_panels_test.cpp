/*
 * Checks the JSON views built from the stored list of pinned panels. toolkitView gives the two
 * known panels, each with its pinned state, its button text and the pin list a toggle would store.
 * toolkitPanelView picks a kind and texts for one panel id.
 */
#include "core/state/toolkit_panels.h"

#include <gtest/gtest.h>

namespace morrowly::state {
namespace {

using nlohmann::json;

// toggledPins is built from the cleaned list. In the second case, classes, xyz, classes cleans to
// classes. Toggling the first panel then appends its id after classes, and toggling classes
// empties the list.
TEST(ToolkitView, EachPanelSaysWhetherItIsPinnedAndWhatItsButtonStores) {
  const struct {
    json stored;
    const char* spotifyButton;
    json spotifyPins, classesPins;
  } cases[] = {
      {json::array(), "Add to Bar", {"spotify"}, {"classes"}},
      // Unknown and repeated ids in the stored list are dropped by the next change.
      {{"classes", "xyz", "classes"}, "Add to Bar", {"classes", "spotify"}, json::array()},
      {{"spotify", "classes"}, "Remove from Bar", {"classes"}, {"spotify"}},
  };
  for (const auto& c : cases) {
    const json panels = toolkitView(c.stored)["panels"];
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]["buttonText"], c.spotifyButton) << c.stored;
    EXPECT_EQ(panels[0]["toggledPins"], c.spotifyPins) << c.stored;
    EXPECT_EQ(panels[1]["toggledPins"], c.classesPins) << c.stored;
  }
  const json view = toolkitView(json::array({"classes"}));
  EXPECT_EQ(view["panels"][1], json({{"id", "classes"},
                                     {"label", "Classes"},
                                     {"description", "Dedicated place for class schedule, notes, and quick actions."},
                                     {"route", "/toolkit/classes"},
                                     {"pinned", true},
                                     {"buttonText", "Remove from Bar"},
                                     {"toggledPins", json::array()}}));
  EXPECT_EQ(view["panels"][0]["route"], "/spotify");
}

// classes has its own kind, the first panel's id gets coming-soon with a heading and text, and any
// other id gets not-found.
TEST(ToolkitPanelView, KnownPanelsAreReservedAndOthersAreNotFound) {
  EXPECT_EQ(toolkitPanelView("classes")["kind"], "classes");
  const json spotify = toolkitPanelView("spotify");
  EXPECT_EQ(spotify["kind"], "coming-soon");
  EXPECT_EQ(spotify["heading"], "Spotify");
  EXPECT_EQ(spotify["text"], "Music controls and listening context in one place.");
  EXPECT_EQ(spotify["comingSoon"]["title"], "Coming Soon");
  const json unknown = toolkitPanelView("xyz");
  EXPECT_EQ(unknown["kind"], "not-found");
  EXPECT_EQ(unknown["heading"], "Panel Not Found");
  EXPECT_EQ(unknown["text"], "This panel is not currently part of Toolkit.");
}

}  // namespace
}  // namespace morrowly::state
