#pragma once

#include <string>
#include <vector>

#include "core/sync/network_state.h"

typedef struct _GNetworkMonitor GNetworkMonitor;

namespace morrowly::platform {

// The desktop's network monitor (GNetworkMonitor). A backend on this machine itself is
// always reachable, whatever the monitor says of the outside network.
class GioNetworkState : public sync::NetworkState {
 public:
  explicit GioNetworkState(const std::string& backendUrl);
  ~GioNetworkState() override;

  bool online() const override;
  void subscribe(std::function<void(bool)> listener) override { listeners_.push_back(std::move(listener)); }

 private:
  static void changed(GNetworkMonitor*, int available, void* self);

  GNetworkMonitor* monitor_;
  unsigned long handler_ = 0;
  bool loopback_;
  std::vector<std::function<void(bool)>> listeners_;
};

// True for http(s)://127.x.x.x, [::1] and localhost.
bool isLoopbackUrl(const std::string& url);

}  // namespace morrowly::platform
