/*
 * Works out the bus name under which a window on a data folder registers, and lets a second
 * process hand its command line to the window that already owns that name. For any folder other
 * than the default, the id gets the first 16 hex characters of a SHA-256 of the folder's resolved
 * path. Different spellings of the same folder therefore give the same id. Forwarding first asks
 * the session bus whether the name has an owner. Only then does it start a launcher-only
 * GApplication, which sends the arguments and returns the running window's exit status.
 */
#include "platform/running_instance.h"

#include <gio/gio.h>

#include <cstdio>
#include <system_error>

namespace morrowly::platform {
namespace {

inline constexpr const char* kApplicationId = "dev.planner.morrowly";

bool nameHasOwner(GDBusConnection* bus, const std::string& name) {
  // NameHasOwner asks the bus daemon without this process claiming the name; the call waits at
  // most 2000 ms.
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", name.c_str()),
                                                G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
  // A failed or timed-out call counts as "no owner", so forwardToRunningInstance gives nothing.
  if (!reply) return false;
  gboolean owned = FALSE;
  g_variant_get(reply, "(b)", &owned);
  g_variant_unref(reply);
  return owned;
}

}  // namespace

std::string applicationIdFor(const std::filesystem::path& dataFolder, bool defaultFolder) {
  if (defaultFolder) return kApplicationId;
  std::error_code ec;
  // weakly_canonical resolves symlinks and ".." for the parts of the path that exist; if it fails,
  // the absolute path is hashed instead.
  std::filesystem::path folder = std::filesystem::weakly_canonical(dataFolder, ec);
  if (ec) folder = std::filesystem::absolute(dataFolder, ec);
  // The length -1 makes GLib hash up to the terminating NUL.
  gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, folder.string().c_str(), -1);
  // A bus name element may not begin with a digit.
  std::string id = std::string(kApplicationId) + ".Folder_" + std::string(digest).substr(0, 16);
  g_free(digest);
  return id;
}

std::optional<int> forwardToRunningInstance(const std::string& applicationId, const std::vector<std::string>& verb) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return std::nullopt;
  const bool running = nameHasOwner(bus, applicationId);
  g_object_unref(bus);
  if (!running) return std::nullopt;

  // A launcher never becomes the primary instance: it only passes its command line on.
  GApplication* app = g_application_new(applicationId.c_str(),
                                        static_cast<GApplicationFlags>(G_APPLICATION_IS_LAUNCHER |
                                                                       G_APPLICATION_HANDLES_COMMAND_LINE));
  // "--" keeps a line that begins with "-" (such as "-> 5pm") from reading as an option.
  std::vector<char*> argv{const_cast<char*>("morrowly"), const_cast<char*>("--")};
  for (const auto& arg : verb) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  // argc leaves out the trailing null that ends argv; for a launcher, g_application_run passes the
  // arguments to the primary instance and returns the status that instance sets.
  const int status = g_application_run(app, static_cast<int>(argv.size() - 1), argv.data());
  g_object_unref(app);
  return status;
}

}  // namespace morrowly::platform
