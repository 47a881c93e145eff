/*
 * Turns a WeatherState into what the widget draws, and that into JSON. viewOf visits the variant
 * with Viewer, which has one operator per alternative to fill the five WeatherView fields. toJson
 * then writes those fields under fixed keys.
 */
#include "core/weather/weather_view.h"

#include "core/state/settings_rules.h"
#include "core/weather/coords.h"
#include "core/weather/weather_icons.h"

namespace morrowly::weather {
namespace {

struct Viewer {
  std::string_view serviceName;

  WeatherView operator()(const Loading&) const { return {"loading", std::nullopt, "…", "clouds", ""}; }
  // The text is shortestDecimal of the temperature plus a degree sign. The tooltip puts
  // serviceName in parentheses after "Current weather".
  WeatherView operator()(const Current& now) const {
    return {"ok", now.tempF, shortestDecimal(now.tempF) + "°", weatherIcon(now.code),
            "Current weather (" + std::string(serviceName) + ")"};
  }
  WeatherView operator()(const Unavailable&) const {
    return {"error", std::nullopt, "", "unknown", "Weather unavailable"};
  }
};

}  // namespace

WeatherView viewOf(const WeatherState& state, std::string_view serviceName) {
  return std::visit(Viewer{serviceName}, state);
}

nlohmann::json toJson(const WeatherView& view) {
  // Only a Current view carries tempF, so loading and error views give "tempF": null.
  return {{"state", view.state},
          {"tempF", view.tempF ? state::jsonNumber(*view.tempF) : nlohmann::json(nullptr)},
          {"temperatureText", view.temperatureText},
          {"icon", view.icon},
          {"tooltip", view.tooltip}};
}

}  // namespace morrowly::weather
