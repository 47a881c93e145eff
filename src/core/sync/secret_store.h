#pragma once

#include <functional>
#include <optional>
#include <string>

namespace morrowly::sync {

// Where the signed-in session's tokens are kept: the desktop keyring, or a file only
// the user can read. Every call completes on the main loop without blocking it.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual void load(std::function<void(std::optional<std::string>)> done) = 0;
  // `done(true)` only once the secret is durable, so a rotated token is never lost.
  virtual void save(std::string secret, std::function<void(bool)> done) = 0;
  virtual void clear(std::function<void()> done) = 0;
};

}  // namespace morrowly::sync
