/*
 * Reads and writes the saved weather place as a JSON object with lat and lon, and prints a
 * coordinate as its shortest exact decimal text.
 */
#include "core/weather/coords.h"

#include <charconv>
#include <cmath>

namespace morrowly::weather {

std::optional<Coords> savedCoords(const nlohmann::json& weatherCoords) {
  if (!weatherCoords.is_object()) return std::nullopt;
  const auto lat = weatherCoords.find("lat");
  const auto lon = weatherCoords.find("lon");
  if (lat == weatherCoords.end() || lon == weatherCoords.end() || !lat->is_number() || !lon->is_number())
    return std::nullopt;
  const Coords coords{lat->get<double>(), lon->get<double>()};
  // Rejects NaN or infinite values that a JSON value may hold, so a returned place has finite
  // degrees.
  if (!std::isfinite(coords.lat) || !std::isfinite(coords.lon)) return std::nullopt;
  return coords;
}

nlohmann::json toJson(const Coords& coords) { return {{"lat", coords.lat}, {"lon", coords.lon}}; }

std::string shortestDecimal(double value) {
  // Fixed notation without a precision is the shortest text that reads back exactly.
  char text[400];
  // The buffer fits any finite double in fixed form, whose longest text runs past 300 characters.
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

}  // namespace morrowly::weather
