#pragma once

#include <string>
#include <string_view>

#include "core/base/result.h"
#include "core/weather/coords.h"

namespace morrowly::weather {

inline constexpr std::string_view kCoordsSavedText = "Weather settings saved. Weather will refresh.";

// The settings page's two fields read as a place: each trimmed and read as a finite number,
// then checked against the ranges; the message of the first check that fails otherwise.
Result<Coords> readCoordsFields(std::string_view latitude, std::string_view longitude);

// Which fields a message of the page marks invalid: those it mentions, in any case.
struct InvalidFields {
  bool latitude = false;
  bool longitude = false;
};
InvalidFields invalidFields(std::string_view message);

// The saved coordinates as the page's fields show them; both empty when none are saved.
struct CoordsFields {
  std::string latitude;
  std::string longitude;
};
CoordsFields coordsFields(const nlohmann::json& weatherCoords);

}  // namespace morrowly::weather
