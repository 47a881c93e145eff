#pragma once

#include <string>

namespace morrowly::sync {

// The hosted backend this build talks to: settings of the build, never of the user.
struct BackendConfig {
  std::string url;  // base address, without a trailing slash
  std::string key;  // the publishable key, sent with every request

  bool configured() const { return !url.empty() && !key.empty(); }
};

}  // namespace morrowly::sync
