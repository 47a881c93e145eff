#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morrowly::time {

// A point on the universal time line, in milliseconds since 1970-01-01T00:00:00Z.
// Wall-clock values of the local zone are a different type (see local_time.h), so
// the two cannot be mixed up by accident.
struct Instant {
  std::int64_t ms = 0;

  auto operator<=>(const Instant&) const = default;
  Instant plusMs(std::int64_t delta) const { return Instant{ms + delta}; }
};

// The stored form: "2026-03-01T14:00:00.000Z".
std::string toIso(Instant instant);

// Reads ISO 8601 text that names its zone: "Z" or a "+hh:mm" / "-hh:mm" offset, with
// optional seconds and fraction. Text without a zone is not an instant and gives nullopt.
std::optional<Instant> parseIsoInstant(std::string_view text);

}  // namespace morrowly::time
