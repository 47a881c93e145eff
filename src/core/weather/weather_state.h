#pragma once

#include <string>
#include <variant>

namespace morrowly::weather {

struct Loading {};
// The current conditions: the temperature in °F, already rounded, and the WMO weather code.
struct Current {
  double tempF = 0;
  double code = 0;
};
// Why no weather could be had; for developers, never shown.
struct Unavailable {
  std::string reason;
};

using WeatherState = std::variant<Loading, Current, Unavailable>;

}  // namespace morrowly::weather
