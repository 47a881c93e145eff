#include "platform/weather_settings.h"

#include <cstdlib>
#include <string_view>

namespace morrowly::platform {

// The base URL comes from the environment when set, else from the build's macro. Every trailing
// slash is stripped, so a base ending in "//" loses both.
weather::WeatherConfig weatherConfigFromBuild() {
  const char* url = std::getenv("MORROWLY_WEATHER_URL");
  weather::WeatherConfig config{url ? url : MORROWLY_WEATHER_URL, "Open-Meteo"};
  while (!config.baseUrl.empty() && config.baseUrl.back() == '/') config.baseUrl.pop_back();
  return config;
}

bool locationEnabled() {
  const char* setting = std::getenv("MORROWLY_LOCATION");
  // Only the exact text "off" disables location. Unset, empty or "OFF" leave it on.
  return !(setting && std::string_view(setting) == "off");
}

}  // namespace morrowly::platform
