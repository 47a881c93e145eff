#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/weather/weather_state.h"

namespace morrowly::weather {

// What the widget draws for a state.
struct WeatherView {
  std::string_view state;  // "loading", "ok" or "error"
  std::optional<double> tempF;
  std::string temperatureText;  // "72°"; "…" while loading; empty on error
  std::string_view icon;        // a name of weatherIcon's, "clouds" while loading, "unknown" on error
  std::string tooltip;          // empty while loading
};

// `serviceName` names the forecast's source in the tooltip of the current weather.
WeatherView viewOf(const WeatherState& state, std::string_view serviceName);
nlohmann::json toJson(const WeatherView& view);

}  // namespace morrowly::weather
