/*
 * Registers the weather methods: an asynchronous current-weather fetch, reading and saving
 * coordinates, and switching back to the device location. Saved coordinates live in the settings
 * under "weatherCoords", and savedSetting reads them as null when absent for both the fetch and
 * the form fields. The weather service exists only after App::enableWeather, so service() guards
 * every use of it.
 */
#include <stdexcept>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/weather/coords_form.h"
#include "core/weather/weather_view.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

weather::WeatherService& service(Call& c) {
  // Throws when App::enableWeather was never called.
  if (!c.app.weather()) throw std::runtime_error("the weather is not available in this run");
  return *c.app.weather();
}

const json& savedSetting(Call& c) {
  const json& settings = c.app.settings().state();
  // The key is checked first because operator[] on a const json needs it present; leftOut returns
  // a lasting null, so the reference stays valid.
  return settings.contains("weatherCoords") ? settings["weatherCoords"] : leftOut();
}

// {saved, coords, message, invalid {latitude, longitude}}: the page's message line and which
// fields it marks; nothing is stored unless `saved`, and `coords` is what was stored.
json saveCoords(Call& c, const std::string& latitude, const std::string& longitude) {
  // On failure nothing is stored and the error text becomes the message; invalidFields reads the
  // message in either case to decide which fields are marked.
  const auto coords = weather::readCoordsFields(latitude, longitude);
  if (coords) c.app.settings().setWeatherCoords(weather::toJson(coords.value()));
  const std::string message = coords ? std::string(weather::kCoordsSavedText) : coords.error();
  const auto invalid = weather::invalidFields(message);
  return {{"saved", coords.ok()},
          {"coords", coords ? weather::toJson(coords.value()) : json(nullptr)},
          {"message", message},
          {"invalid", {{"latitude", invalid.latitude}, {"longitude", invalid.longitude}}}};
}

json coordsFields(Call& c) {
  const auto fields = weather::coordsFields(savedSetting(c));
  return {{"latitude", fields.latitude}, {"longitude", fields.longitude}};
}

}  // namespace

void addWeatherMethods(MethodTable& t) {
  // The reply and the service name are copied into the callback because the fetch answers after
  // this lambda has returned.
  t.addAsync("weather.current", [](Call& c, Reply reply) {
    auto& source = service(c);
    source.fetch(weather::savedCoords(savedSetting(c)),
                 [reply, name = source.config().serviceName](const weather::WeatherState& state) {
                   reply(weather::toJson(weather::viewOf(state, name)));
                 });
  });
  t.add("weather.coordsFields", coordsFields);
  t.add("weather.saveCoords", takes(in::text("latitude"), in::text("longitude")), saveCoords);
  t.add("weather.useDeviceLocation", [](Call& c) {
    // Storing null clears the saved coordinates; the answer is the fields as they now read.
    c.app.settings().setWeatherCoords(nullptr);
    return coordsFields(c);
  });
}

}  // namespace morrowly::bridge
