/*
 * Reports whether the backend can be reached, using GIO's default network monitor unless the
 * backend URL points at this machine, and tells each subscriber on every network-changed signal.
 */
#include "platform/gio_network_state.h"

#include <gio/gio.h>

namespace morrowly::platform {

bool isLoopbackUrl(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return false;
  const std::string rest = url.substr(scheme + 3);
  for (const char* host : {"127.", "localhost:", "localhost/", "[::1]"}) {
    if (rest.starts_with(host)) return true;
  }
  return rest == "localhost";
}

GioNetworkState::GioNetworkState(const std::string& backendUrl)
    : monitor_(g_network_monitor_get_default()), loopback_(isLoopbackUrl(backendUrl)) {
  g_object_ref(monitor_);
  handler_ = g_signal_connect(monitor_, "network-changed", G_CALLBACK(&GioNetworkState::changed), this);
}

GioNetworkState::~GioNetworkState() {
  g_signal_handler_disconnect(monitor_, handler_);
  g_object_unref(monitor_);
}

bool GioNetworkState::online() const { return loopback_ || g_network_monitor_get_network_available(monitor_); }

void GioNetworkState::changed(GNetworkMonitor*, int, void* self) {
  auto* state = static_cast<GioNetworkState*>(self);
  // The signal's own availability flag is ignored and online() is asked again, so a loopback
  // backend still reads as online.
  const bool now = state->online();
  for (const auto& listener : state->listeners_) listener(now);
}

}  // namespace morrowly::platform
