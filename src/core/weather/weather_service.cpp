/*
 * Answers weather requests by picking a place, asking the forecast service, and handing the parsed
 * state to every waiting caller. Each fetch takes a new number in latest_. Only the newest fetch
 * sends a request and delivers its result, and it answers all callbacks queued so far.
 */
#include "core/weather/weather_service.h"

#include <utility>

#include "core/weather/forecast.h"

namespace morrowly::weather {

WeatherService::WeatherService(sync::HttpClient& http, LocationSource& location, WeatherConfig config)
    : http_(http), location_(location), config_(std::move(config)) {}

void WeatherService::fetch(std::optional<Coords> saved, std::function<void(const WeatherState&)> done) {
  const std::uint64_t fetch = ++latest_;
  waiting_.push_back(std::move(done));
  if (saved) {
    request(fetch, *saved);
    return;
  }
  location_.locate([self = std::weak_ptr(self_), fetch](std::optional<Coords> position) {
    if (auto alive = self.lock()) (*alive)->request(fetch, position.value_or(kDefaultPlace));
  });
}

void WeatherService::request(std::uint64_t fetch, const Coords& place) {
  // An overtaken fetch need not ask the service at all.
  if (fetch != latest_) return;
  sync::HttpRequest forecast;
  forecast.url = forecastUrl(config_.baseUrl, place);
  forecast.timeout = kForecastTimeout;
  http_.send(std::move(forecast), [self = std::weak_ptr(self_), fetch](sync::HttpResponse response) {
    if (auto alive = self.lock()) (*alive)->finish(fetch, readForecast(response));
  });
}

void WeatherService::finish(std::uint64_t fetch, const WeatherState& state) {
  if (fetch != latest_) return;
  // The list is emptied before the callbacks run, so a callback that fetches again starts a fresh
  // wait.
  for (auto& done : std::exchange(waiting_, {})) done(state);
}

}  // namespace morrowly::weather
