/*
 * Turns the settings page's latitude and longitude text into Coords, marks which fields an error
 * message names, and fills the fields from saved settings. Typed text goes through readNumber and
 * then the range checks. Saved values come back as shortestDecimal text, so a reload shows the
 * digits that were saved.
 */
#include "core/weather/coords_form.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/text/unicode_text.h"

namespace morrowly::weather {
namespace {

// The whole trimmed text as one finite number: "34.0549", "+5", ".5", "1e1"; nothing for
// empty text, words, or a number with anything after it.
std::optional<double> readNumber(std::string_view field) {
  std::string_view text = text::trimmedView(field);
  // from_chars takes no plus sign, so a leading one is stripped; "+-5" keeps its plus and then
  // fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must reach the end of the text, so "12abc" reads as nothing instead of 12.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Result<Coords> readCoordsFields(std::string_view latitude, std::string_view longitude) {
  const auto lat = readNumber(latitude);
  const auto lon = readNumber(longitude);
  if (!lat || !lon) return Error{"Enter valid numbers for latitude and longitude."};
  // Bounds are inclusive: 90 and -180 pass, while 90.0001 fails.
  if (*lat < -90 || *lat > 90) return Error{"Latitude must be between -90 and 90."};
  if (*lon < -180 || *lon > 180) return Error{"Longitude must be between -180 and 180."};
  return Coords{*lat, *lon};
}

InvalidFields invalidFields(std::string_view message) {
  std::string lower(message);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The page's own messages name "latitude", "longitude" or both, so the first check's message
  // marks both fields.
  return {lower.find("latitude") != std::string::npos, lower.find("longitude") != std::string::npos};
}

CoordsFields coordsFields(const nlohmann::json& weatherCoords) {
  const auto saved = savedCoords(weatherCoords);
  if (!saved) return {};
  return {shortestDecimal(saved->lat), shortestDecimal(saved->lon)};
}

}  // namespace morrowly::weather
