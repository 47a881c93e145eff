/*
 * Combines two sources into one Appearance: GTK's settings, watched through property
 * notifications, and the desktop settings portal, read once at start and then watched through its
 * signal. current() prefers the portal's colour scheme whenever it answered and falls back to the
 * remembered desktop prefer-dark. Each change calls onChange_ with a fresh Appearance. followTheme
 * writes GTK's prefer-dark for this process's own widgets with ownWrite_ raised, so the
 * notification that write causes is not taken for a desktop change.
 */
#include "shell/appearance.h"

#include <gtk/gtk.h>

namespace morrowly::shell {
namespace {

constexpr const char* kPreferDark = "gtk-application-prefer-dark-theme";

// Takes ownership of value and always releases it. It returns -1 for null or any non-uint32
// payload.
int schemeFrom(GVariant* value) {
  // The portal wraps the value in one or two variants depending on its version.
  while (value && g_variant_is_of_type(value, G_VARIANT_TYPE_VARIANT)) {
    GVariant* inner = g_variant_get_variant(value);
    g_variant_unref(value);
    value = inner;
  }
  int scheme = -1;
  if (value && g_variant_is_of_type(value, G_VARIANT_TYPE_UINT32))
    scheme = static_cast<int>(g_variant_get_uint32(value));
  if (value) g_variant_unref(value);
  return scheme;
}

}  // namespace

AppearanceWatcher::AppearanceWatcher(std::function<void(Appearance)> onChange) : onChange_(std::move(onChange)) {
  // Read before this process writes the setting, so it holds the desktop's own choice.
  desktopDark_ = gtkPrefersDark();
  GtkSettings* settings = gtk_settings_get_default();
  if (settings) {
    // Both notifications go to one handler, which tells them apart by the property name.
    g_signal_connect(settings, "notify::gtk-application-prefer-dark-theme", G_CALLBACK(&onGtkSetting), this);
    g_signal_connect(settings, "notify::gtk-enable-animations", G_CALLBACK(&onGtkSetting), this);
  }
  // Only ask the portal when one is running, so start-up never waits for D-Bus activation.
  portal_ = g_dbus_proxy_new_for_bus_sync(
      G_BUS_TYPE_SESSION,
      static_cast<GDBusProxyFlags>(G_DBUS_PROXY_FLAGS_DO_NOT_AUTO_START | G_DBUS_PROXY_FLAGS_DO_NOT_LOAD_PROPERTIES),
      nullptr, "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Settings",
      nullptr, nullptr);
  if (portal_) {
    // Null when nobody owns the portal's bus name. Because auto-start is off, nothing gets
    // launched to answer, and portalScheme_ stays -1.
    char* owner = g_dbus_proxy_get_name_owner(portal_);
    if (owner) {
      // The 500 ms timeout bounds how long start-up can wait. On failure reply is null, and the
      // GTK setting decides.
      GVariant* reply = g_dbus_proxy_call_sync(portal_, "Read",
                                               g_variant_new("(ss)", "org.freedesktop.appearance", "color-scheme"),
                                               G_DBUS_CALL_FLAGS_NONE, 500, nullptr, nullptr);
      if (reply) {
        GVariant* value = nullptr;
        // "(v)" hands out a new reference, which schemeFrom releases.
        g_variant_get(reply, "(v)", &value);
        portalScheme_ = schemeFrom(value);
        g_variant_unref(reply);
      }
      // The signal is connected only when an owner existed at start, so a portal that appears
      // later is not heard.
      g_signal_connect(portal_, "g-signal", G_CALLBACK(&onPortalSignal), this);
      g_free(owner);
    }
  }
}

AppearanceWatcher::~AppearanceWatcher() {
  // Disconnects every handler registered with this object as data, so no notification reaches a
  // destroyed watcher.
  if (GtkSettings* settings = gtk_settings_get_default()) g_signal_handlers_disconnect_by_data(settings, this);
  if (portal_) g_object_unref(portal_);
}

// Reports GTK's current value, which may be this process's own write rather than the desktop's.
bool AppearanceWatcher::gtkPrefersDark() {
  gboolean preferDark = FALSE;
  if (GtkSettings* settings = gtk_settings_get_default()) g_object_get(settings, kPreferDark, &preferDark, nullptr);
  return preferDark;
}

Appearance AppearanceWatcher::current() const {
  Appearance appearance;
  gboolean animations = TRUE;
  if (GtkSettings* settings = gtk_settings_get_default())
    g_object_get(settings, "gtk-enable-animations", &animations, nullptr);
  // A portal answer wins: 1 is dark, while 0 and 2 are light. For example, a scheme of 2 with
  // desktopDark_ true still gives light.
  appearance.dark = portalScheme_ >= 0 ? portalScheme_ == 1 : desktopDark_;
  appearance.reducedMotion = !animations;
  return appearance;
}

void AppearanceWatcher::followTheme(const std::string& theme, bool resolvedDark) {
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return;
  // Notifications emitted during the writes below are ignored by onGtkSetting.
  ownWrite_ = true;
  // Without the portal, "system" already means GTK's setting: give it back to the desktop,
  // whose changes were not heard while this process held its own value.
  const bool handBack = theme == "system" && portalScheme_ < 0;
  if (handBack) gtk_settings_reset_property(settings, kPreferDark);
  else if (gtkPrefersDark() != resolvedDark) g_object_set(settings, kPreferDark, resolvedDark, nullptr);
  ownWrite_ = false;
  // Changes the desktop made while muted only show up now. If the restored value differs from the
  // remembered one, it is flipped and listeners are told.
  if (handBack && gtkPrefersDark() != desktopDark_) {
    desktopDark_ = !desktopDark_;
    changed();
  }
}

void AppearanceWatcher::onPortalSignal(GDBusProxy*, gchar*, gchar* signal, GVariant* parameters, gpointer data) {
  if (g_strcmp0(signal, "SettingChanged") != 0) return;
  const gchar *ns = nullptr, *key = nullptr;
  GVariant* value = nullptr;
  // Both strings are borrowed from parameters. The variant is a new reference that each branch
  // must release, either through schemeFrom or directly.
  g_variant_get(parameters, "(&s&sv)", &ns, &key, &value);
  auto* self = static_cast<AppearanceWatcher*>(data);
  if (g_strcmp0(ns, "org.freedesktop.appearance") == 0 && g_strcmp0(key, "color-scheme") == 0) {
    self->portalScheme_ = schemeFrom(value);
    self->changed();
  } else if (value) {
    g_variant_unref(value);
  }
}

void AppearanceWatcher::onGtkSetting(GObject*, GParamSpec* spec, gpointer data) {
  auto* self = static_cast<AppearanceWatcher*>(data);
  if (self->ownWrite_) return;
  // Any watched setting triggers a change, but only prefer-dark refreshes desktopDark_.
  if (g_strcmp0(g_param_spec_get_name(spec), kPreferDark) == 0) self->desktopDark_ = gtkPrefersDark();
  self->changed();
}

void AppearanceWatcher::changed() { onChange_(current()); }

}  // namespace morrowly::shell
