#pragma once

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::state {

// A dedicated panel the person can pin to the left panel's apps list.
struct ToolkitPanel {
  std::string_view id;
  std::string_view label;
  std::string_view description;
  std::string_view route;
};

inline constexpr std::array<ToolkitPanel, 2> kToolkitPanels{{
    {"spotify", "Spotify", "Music controls and listening context in one place.", "/spotify"},
    {"classes", "Classes", "Dedicated place for class schedule, notes, and quick actions.", "/toolkit/classes"},
}};

// The known panel with that id, or nothing.
const ToolkitPanel* findToolkitPanel(std::string_view id);

// The toolkit page for the stored pinned list: every panel with its texts, whether it is
// pinned, its button's text and the list to store when the button is pressed.
nlohmann::json toolkitView(const nlohmann::json& pinned);

// One panel's page: kind "classes" (the classes page draws it), "coming-soon" for the
// other known panels, "not-found" for any other id; with the texts each shows.
nlohmann::json toolkitPanelView(std::string_view id);

}  // namespace morrowly::state
