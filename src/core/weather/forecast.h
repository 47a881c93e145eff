#pragma once

#include <string>
#include <string_view>

#include "core/sync/http_client.h"
#include "core/weather/coords.h"
#include "core/weather/weather_state.h"

namespace morrowly::weather {

// The forecast endpoint's address for the current temperature (°F) and weather code at
// `place`; `baseUrl` has no trailing slash.
std::string forecastUrl(std::string_view baseUrl, const Coords& place);

// The current conditions in the service's answer: its `current` object's numbers
// `temperature_2m` and `weather_code`. Anything else is Unavailable ("weather http" for a
// status that is not a success, "weather parse" for a body that does not hold them).
WeatherState readForecast(const sync::HttpResponse& response);

// Rounded to a whole number, halves up (71.5 is 72, -0.5 is 0).
double roundHalfUp(double value);

}  // namespace morrowly::weather
