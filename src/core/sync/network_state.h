#pragma once

#include <functional>

namespace morrowly::sync {

// Whether the machine can reach the backend, as the platform reports it.
class NetworkState {
 public:
  virtual ~NetworkState() = default;
  virtual bool online() const = 0;
  // Called on the main loop at every change.
  virtual void subscribe(std::function<void(bool online)> listener) = 0;
};

}  // namespace morrowly::sync
