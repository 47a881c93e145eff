#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sync/http_client.h"
#include "core/weather/coords.h"
#include "core/weather/weather_state.h"

namespace morrowly::weather {

// The machine's position, asked on the main loop and answered there, once: nothing when the
// location service is missing, refuses or takes too long.
class LocationSource {
 public:
  virtual ~LocationSource() = default;
  virtual void locate(std::function<void(std::optional<Coords>)> done) = 0;
};

// For runs that must not ask the machine: the weather is then the saved or default place's.
class NoLocation : public LocationSource {
 public:
  void locate(std::function<void(std::optional<Coords>)> done) override { done(std::nullopt); }
};

// The forecast service this build talks to.
struct WeatherConfig {
  std::string baseUrl;  // without a trailing slash
  std::string serviceName;
};

// A slow service ends in the error state after this long, not when the network gives up.
inline constexpr std::chrono::milliseconds kForecastTimeout{10'000};

// Fetches the current weather, one answer per fetch. Nothing is retried or refreshed: the
// face fetches again when it shows the weather anew or the saved place changes.
class WeatherService {
 public:
  WeatherService(sync::HttpClient& http, LocationSource& location, WeatherConfig config);
  WeatherService(const WeatherService&) = delete;
  WeatherService& operator=(const WeatherService&) = delete;

  const WeatherConfig& config() const { return config_; }

  // The weather at `saved`, else at the machine's position, else at the default place.
  // A fetch overtaken by a newer one drops its own result and answers with the newer one's,
  // so no caller is left with the weather of a place no longer asked for.
  void fetch(std::optional<Coords> saved, std::function<void(const WeatherState&)> done);

 private:
  void request(std::uint64_t fetch, const Coords& place);
  void finish(std::uint64_t fetch, const WeatherState& state);

  sync::HttpClient& http_;
  LocationSource& location_;
  WeatherConfig config_;
  std::uint64_t latest_ = 0;
  std::vector<std::function<void(const WeatherState&)>> waiting_;
  // Answers that arrive after the service is gone find this expired and are dropped.
  std::shared_ptr<WeatherService*> self_ = std::make_shared<WeatherService*>(this);
};

}  // namespace morrowly::weather
