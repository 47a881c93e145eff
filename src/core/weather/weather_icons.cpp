#include "core/weather/weather_icons.h"

#include <array>
#include <utility>

namespace morrowly::weather {

std::string_view weatherIcon(double code) {
  // Clear sky is the code 0 alone; every other class runs up to its bound, so codes below
  // zero count as clouds.
  if (code == 0) return "sun";
  // WMO interpretation codes by class, checked in order.
  static constexpr std::array<std::pair<double, std::string_view>, 8> kClasses{{
      {3, "clouds"},
      {48, "fog"},
      {57, "drizzle"},
      {67, "rain"},
      {77, "snow"},
      {82, "showers"},
      {86, "snow"},
      {99, "thunderstorm"},
  }};
  for (const auto& [bound, icon] : kClasses) {
    if (code <= bound) return icon;
  }
  return "unknown";
}

}  // namespace morrowly::weather
