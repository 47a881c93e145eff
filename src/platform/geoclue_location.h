#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/weather/weather_service.h"
#include "platform/pending_work.h"

namespace morrowly::platform {

// The machine's position from the desktop's location service (GeoClue on the system bus),
// asked without blocking the main loop. A position is kept for ten minutes; a lookup that
// has not ended after ten seconds, or a service that is missing or refuses, gives nothing.
class GeoclueLocation : public weather::LocationSource {
 public:
  explicit GeoclueLocation(PendingWork& pending);
  ~GeoclueLocation() override;
  GeoclueLocation(const GeoclueLocation&) = delete;
  GeoclueLocation& operator=(const GeoclueLocation&) = delete;

  void locate(std::function<void(std::optional<weather::Coords>)> done) override;

 private:
  struct Lookup;
  void finish(std::optional<weather::Coords> position);

  PendingWork& pending_;
  std::optional<weather::Coords> cached_;
  std::int64_t cachedAt_ = 0;  // monotonic microseconds
  std::vector<std::function<void(std::optional<weather::Coords>)>> waiting_;
  // The lookup running, shared by every caller waiting for it.
  std::shared_ptr<Lookup> lookup_;
};

}  // namespace morrowly::platform
