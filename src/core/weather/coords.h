#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace morrowly::weather {

// A place on the globe, in degrees.
struct Coords {
  double lat = 0;
  double lon = 0;

  bool operator==(const Coords&) const = default;
};

// Asked for when nothing is saved and the machine's position cannot be had.
inline constexpr Coords kDefaultPlace{34.0549, -118.2452};

// The saved coordinates of the settings (`weatherCoords`): an object with finite numbers
// `lat` and `lon`, or nothing (null, or anything else, means the machine's location).
std::optional<Coords> savedCoords(const nlohmann::json& weatherCoords);
nlohmann::json toJson(const Coords& coords);

// The shortest decimal text that reads back as the same number: 34.0549, -118.2452, 90.
std::string shortestDecimal(double value);

}  // namespace morrowly::weather
