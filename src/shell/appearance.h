#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

#include "core/base/services.h"

namespace morrowly::shell {

// Follows the desktop's light/dark preference (the settings portal's color-scheme,
// falling back to GTK's prefer-dark setting) and its animation preference.
class AppearanceWatcher {
 public:
  explicit AppearanceWatcher(std::function<void(Appearance)> onChange);
  ~AppearanceWatcher();
  AppearanceWatcher(const AppearanceWatcher&) = delete;
  AppearanceWatcher& operator=(const AppearanceWatcher&) = delete;

  Appearance current() const;

  // GTK's own widgets (the menu bar) in the face's resolved theme. While the face follows
  // GTK's setting itself, the setting is left to the desktop.
  void followTheme(const std::string& theme, bool resolvedDark);

 private:
  static void onPortalSignal(GDBusProxy*, gchar*, gchar* signal, GVariant* parameters, gpointer self);
  static void onGtkSetting(GObject*, GParamSpec*, gpointer self);
  void changed();
  static bool gtkPrefersDark();

  std::function<void(Appearance)> onChange_;
  GDBusProxy* portal_ = nullptr;
  int portalScheme_ = -1;  // -1: the portal did not answer; 0 none, 1 dark, 2 light
  // The desktop's prefer-dark, kept apart from the value this process sets for its widgets.
  bool desktopDark_ = false;
  bool ownWrite_ = false;
};

}  // namespace morrowly::shell
