/*
 * Registers two toolkit methods: the view of the pinned panels, taken from the pinnedToolkitPanels
 * setting, and the view of one panel by its id.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/state/settings_store.h"
#include "core/state/toolkit_panels.h"

namespace morrowly::bridge {

void addToolkitMethods(MethodTable& t) {
  t.add("toolkit.view", [](Call& c) {
    // A missing setting reads as an empty array.
    return state::toolkitView(c.app.settings().state().value("pinnedToolkitPanels", nlohmann::json::array()));
  });
  t.add("toolkit.panelView", takes(in::text("panel id")),
        [](const std::string& id) { return state::toolkitPanelView(id); });
}

}  // namespace morrowly::bridge
