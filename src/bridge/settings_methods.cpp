/*
 * Registers the settings.* bridge methods over the app's SettingsStore, plus one theme helper. A
 * StoreMethods value binds the "settings." prefix, the App member that yields the store, and a
 * lambda that turns the store into its state. getState() then adds the read method. Each later
 * call names a method, gives its parameters through takes, and pairs it with a SettingsStore
 * member. theme.resolveTheme is added directly on the table because it also needs the app's
 * appearance.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/state/settings_store.h"
#include "core/state/theme.h"

namespace morrowly::bridge {

using state::SettingsStore;

void addSettingsMethods(MethodTable& t) {
  const StoreMethods<SettingsStore> setter{t, "settings.", &App::settings,
                                           [](const SettingsStore& s) { return s.state(); }};
  setter.getState();
  setter("setTheme", takes(in::given("theme", kind::text)), &SettingsStore::setTheme);
  setter("setDayTransitionEnabled", takes(in::boolean("enabled")), &SettingsStore::setDayTransitionEnabled);
  setter("setZoomLevel", takes(in::given("zoom level", kind::number)), &SettingsStore::setZoomLevel);
  // This setter takes no parameters, so no takes list is passed.
  setter("normalizeZoomLevel", &SettingsStore::normalizeZoomLevel);
  setter("setSidebar", takes(in::object("left panel record")), &SettingsStore::setSidebar);
  setter("setPinnedToolkitPanels", takes(in::array("panel ids")), &SettingsStore::setPinnedToolkitPanels);
  setter("setPinnedToolkitPanelsFromList", takes(in::array("panel ids")),
         &SettingsStore::setPinnedToolkitPanelsFromList);
  // The kind mask accepts null as well as an object, so the coordinates can be cleared.
  setter("setWeatherCoords", takes(in::given("coordinates", kind::object | kind::null)),
         &SettingsStore::setWeatherCoords);
  setter("setAudioPrefs", takes(in::object("sound preferences")), &SettingsStore::setAudioPrefs);
  setter("addCustomSound", takes(in::object("imported sound")), &SettingsStore::addCustomSound);
  setter("removeCustomSound", takes(in::text("sound id")), &SettingsStore::removeCustomSound);
  setter("setBlockConfigs", takes(in::array("block records")), &SettingsStore::setBlockConfigs);
  setter("setCategoryConfigs", takes(in::array("category records")), &SettingsStore::setCategoryConfigs);

  // The theme may have any JSON shape; resolveTheme pairs it with the app's current appearance.
  t.add("theme.resolveTheme", takes(in::any("theme")),
        [](Call& c, const nlohmann::json& theme) { return state::resolveTheme(theme, c.app.appearance()); });
}

}  // namespace morrowly::bridge
