#pragma once

#include "core/weather/weather_service.h"

namespace morrowly::platform {

// The forecast service named by the build (MORROWLY_WEATHER_URL), overridden by the
// environment variable of the same name when that is set (tests point it at a local double).
weather::WeatherConfig weatherConfigFromBuild();

// False when MORROWLY_LOCATION is "off": the machine's location is then never asked, and
// the weather is that of the saved or the default place.
bool locationEnabled();

}  // namespace morrowly::platform
