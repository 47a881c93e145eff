#include "bridge/method_table.h"
#include "core/state/theme.h"

namespace morrowly::bridge {

void addSettingsMethods(MethodTable& table) {
  // Every setter answers with the new state, so the face needs no second round trip.
  const auto setter = [&table](std::string name, auto apply) {
    table.add("settings." + name, [apply](CallContext& c, const Params& p) {
      apply(c.app.settings(), p);
      return c.app.settings().state();
    });
  };
  table.add("settings.getState", [](CallContext& c, const Params&) { return c.app.settings().state(); });
  setter("setTheme", [](auto& s, const Params& p) { s.setTheme(p.required(0, "theme")); });
  setter("setDayTransitionEnabled", [](auto& s, const Params& p) { s.setDayTransitionEnabled(p.boolean(0, "enabled")); });
  setter("setZoomLevel", [](auto& s, const Params& p) { s.setZoomLevel(p.required(0, "zoom level")); });
  setter("setSidebar", [](auto& s, const Params& p) { s.setSidebar(p.object(0, "left panel record")); });
  setter("setPinnedToolkitPanels", [](auto& s, const Params& p) { s.setPinnedToolkitPanels(p.array(0, "panel ids")); });
  setter("setPinnedToolkitPanelsFromList",
         [](auto& s, const Params& p) { s.setPinnedToolkitPanelsFromList(p.array(0, "panel ids")); });
  setter("setWeatherCoords", [](auto& s, const Params& p) { s.setWeatherCoords(p.required(0, "coordinates")); });
  setter("setAudioPrefs", [](auto& s, const Params& p) { s.setAudioPrefs(p.object(0, "sound preferences")); });
  setter("addCustomSound", [](auto& s, const Params& p) { s.addCustomSound(p.object(0, "imported sound")); });
  setter("removeCustomSound", [](auto& s, const Params& p) { s.removeCustomSound(p.string(0, "sound id")); });
  setter("setBlockConfigs", [](auto& s, const Params& p) { s.setBlockConfigs(p.array(0, "block records")); });
  setter("setCategoryConfigs", [](auto& s, const Params& p) { s.setCategoryConfigs(p.array(0, "category records")); });

  table.add("theme.resolveTheme", [](CallContext& c, const Params& p) {
    return state::resolveTheme(p.any(0), c.app.appearance());
  });
}

}  // namespace morrowly::bridge
