/*
 * Builds the forecast request URL for a place and reads the service's answer into a WeatherState,
 * either Current or Unavailable.
 */
#include "core/weather/forecast.h"

#include <cmath>

#include "core/base/bounded_json.h"

namespace morrowly::weather {

std::string forecastUrl(std::string_view baseUrl, const Coords& place) {
  using sync::encodeQueryValue;
  // Coordinates go out as their shortest exact decimal text, and each query value, the
  // comma-separated field list included, passes through encodeQueryValue.
  return std::string(baseUrl) + "/v1/forecast?latitude=" + encodeQueryValue(shortestDecimal(place.lat)) +
         "&longitude=" + encodeQueryValue(shortestDecimal(place.lon)) +
         "&current=" + encodeQueryValue("temperature_2m,weather_code") + "&temperature_unit=fahrenheit";
}

WeatherState readForecast(const sync::HttpResponse& response) {
  if (!response.answered()) return Unavailable{response.transportError};
  if (!response.ok()) return Unavailable{"weather http"};
  const nlohmann::json body = parseBoundedJson(response.body);
  if (!body.is_object()) return Unavailable{"weather parse"};
  const auto current = body.find("current");
  if (current == body.end() || !current->is_object()) return Unavailable{"weather parse"};
  const auto temperature = current->find("temperature_2m");
  const auto code = current->find("weather_code");
  if (temperature == current->end() || code == current->end() || !temperature->is_number() || !code->is_number())
    return Unavailable{"weather parse"};
  // The temperature is rounded here, while the weather code is passed on as a double.
  return Current{roundHalfUp(temperature->get<double>()), code->get<double>()};
}

double roundHalfUp(double value) {
  const double whole = std::floor(value);
  // Adding zero turns -0 into 0, so a reading of -0.2 shows as 0°.
  return (value - whole >= 0.5 ? whole + 1 : whole) + 0.0;
}

}  // namespace morrowly::weather
