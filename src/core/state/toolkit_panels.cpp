/*
 * Looks up panels in the fixed kToolkitPanels list and builds the JSON for the toolkit page and
 * for single panel pages. The toolkit view works from the cleaned pinned list, so unknown or
 * repeated ids never reach the page, and each panel carries the list to store when its button is
 * pressed.
 */
#include "core/state/toolkit_panels.h"

#include <algorithm>
#include <string>

#include "core/state/settings_rules.h"

namespace morrowly::state {

using nlohmann::json;

const ToolkitPanel* findToolkitPanel(std::string_view id) {
  const auto it = std::find_if(kToolkitPanels.begin(), kToolkitPanels.end(),
                               [&](const ToolkitPanel& panel) { return panel.id == id; });
  // The pointer refers to the constexpr array, so it stays valid for the whole program.
  return it == kToolkitPanels.end() ? nullptr : &*it;
}

json toolkitView(const json& pinned) {
  const json clean = cleanPinnedToolkitPanels(pinned);
  json panels = json::array();
  for (const ToolkitPanel& panel : kToolkitPanels) {
    const std::string id(panel.id);
    // For pinned ["classes"], spotify is unpinned with toggled ["classes","spotify"], and classes
    // is pinned with toggled [].
    const bool isPinned = std::find(clean.begin(), clean.end(), id) != clean.end();
    // Adding goes to the end of the bar; removing keeps the others in their order.
    json toggled = json::array();
    for (const json& other : clean) {
      if (other != id) toggled.push_back(other);
    }
    if (!isPinned) toggled.push_back(id);
    panels.push_back({{"id", id},
                      {"label", panel.label},
                      {"description", panel.description},
                      {"route", panel.route},
                      {"pinned", isPinned},
                      {"buttonText", isPinned ? "Remove from Bar" : "Add to Bar"},
                      {"toggledPins", std::move(toggled)}});
  }
  return {{"heading", "Toolkit"},
          {"text",
           "This is the home for dedicated panels we build inside Morrowly. Add the ones you want to your app "
           "bar manually."},
          {"sectionTitle", "Available Panels"},
          {"openText", "Open Panel"},
          {"panels", std::move(panels)}};
}

json toolkitPanelView(std::string_view id) {
  const ToolkitPanel* panel = findToolkitPanel(id);
  if (!panel) {
    return {{"kind", "not-found"},
            {"heading", "Panel Not Found"},
            {"text", "This panel is not currently part of Toolkit."},
            {"comingSoon", nullptr}};
  }
  // Only "classes" has its own page; every other known panel gets the coming-soon block.
  return {{"kind", panel->id == "classes" ? "classes" : "coming-soon"},
          {"heading", panel->label},
          {"text", panel->description},
          {"comingSoon",
           panel->id == "classes"
               ? json(nullptr)
               : json{{"title", "Coming Soon"},
                      {"text", "This dedicated panel is reserved for first-party features we add in the app."}}}};
}

}  // namespace morrowly::state
