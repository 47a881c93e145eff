#pragma once

#include <optional>
#include <string>

#include "core/base/services.h"

namespace morrowly::platform {

// The wall clock, optionally started at a fixed instant (MORROWLY_NOW) for scripts and
// tests; from there it runs on at the real pace.
class SystemClock : public Clock {
 public:
  SystemClock();
  explicit SystemClock(std::optional<time::Instant> start);
  time::Instant now() const override;

 private:
  std::int64_t offsetMs_ = 0;
};

// Reads MORROWLY_NOW: ISO 8601 with a zone, or a local wall-clock time without one.
std::optional<time::Instant> startInstantFromEnvironment(std::string& error);

}  // namespace morrowly::platform
