/*
 * Tests how the forecast URL is built, how an HTTP reply becomes a WeatherState and how each state
 * is drawn. readForecast turns a reply into either Current numbers or an Unavailable reason;
 * viewOf then gives each state its icon, text and tooltip.
 */
#include <gtest/gtest.h>

#include "core/weather/forecast.h"
#include "core/weather/weather_view.h"

namespace morrowly::weather {
namespace {

TEST(ForecastUrl, WritesEachCoordinateAsItsShortestDecimalAndEncodesTheComma) {
  EXPECT_EQ(forecastUrl("http://127.0.0.1:9", kDefaultPlace),
            "http://127.0.0.1:9/v1/forecast?latitude=34.0549&longitude=-118.2452"
            "&current=temperature_2m%2Cweather_code&temperature_unit=fahrenheit");
  // Each value gets the shortest text that reads back as the same double, never in exponent form:
  // 0.1 + 0.2 needs all its digits, and 1e-7 is written out in full.
  const std::vector<std::pair<double, std::string>> numbers{
      {90, "90"}, {-180, "-180"}, {0.1 + 0.2, "0.30000000000000004"}, {1e-7, "0.0000001"}, {52.5, "52.5"}};
  for (const auto& [value, text] : numbers) EXPECT_EQ(shortestDecimal(value), text);
}

// The third field is the error text from the connection; the test sets it only to simulate a reply
// that never arrived.
sync::HttpResponse reply(long status, std::string body) { return {status, std::move(body), ""}; }

// Writes tempF and code as JSON numbers, which dump as "72.0" because they are doubles; a state
// that is neither Current nor Unavailable reads as "loading".
std::string describe(const WeatherState& state) {
  if (const auto* now = std::get_if<Current>(&state)) return "ok " + nlohmann::json{now->tempF, now->code}.dump();
  if (const auto* failed = std::get_if<Unavailable>(&state)) return failed->reason;
  return "loading";
}

TEST(ReadForecast, TakesTheCurrentNumbersAndRoundsTheTemperatureHalvesUp) {
  const auto body = [](const nlohmann::json& current) { return nlohmann::json{{"current", current}}.dump(); };
  // Halves round up toward positive infinity: 71.5 becomes 72, -0.5 becomes 0 and -3.5 becomes -3.
  // Statuses 200 and 203 are read; 404 and 500 give "weather http" whatever the body. The status 0
  // failure passes its error text through, and extra fields such as "time" are ignored. A body
  // that is not an object, lacks a numeric "current" field or has the wrong type gives "weather
  // parse".
  const std::vector<std::tuple<sync::HttpResponse, std::string>> cases{
      {reply(200, body({{"temperature_2m", 71.5}, {"weather_code", 61}})), "ok [72.0,61.0]"},
      {reply(200, body({{"temperature_2m", 70.49}, {"weather_code", 0}, {"time", "2026-01-01T00:00"}})),
       "ok [70.0,0.0]"},
      {reply(203, body({{"temperature_2m", -0.5}, {"weather_code", 3}})), "ok [0.0,3.0]"},
      {reply(200, body({{"temperature_2m", -3.5}, {"weather_code", 3}})), "ok [-3.0,3.0]"},
      {reply(500, body({{"temperature_2m", 60}, {"weather_code", 1}})), "weather http"},
      {reply(404, "not found"), "weather http"},
      {{0, "", "Couldn't connect to server"}, "Couldn't connect to server"},
      {reply(200, "<html>"), "weather parse"},
      {reply(200, "[1, 2]"), "weather parse"},
      {reply(200, R"({"current_units": {}})"), "weather parse"},
      {reply(200, R"({"current": [71.5, 61]})"), "weather parse"},
      {reply(200, body({{"weather_code", 61}})), "weather parse"},
      {reply(200, body({{"temperature_2m", "71.5"}, {"weather_code", 61}})), "weather parse"},
      {reply(200, body({{"temperature_2m", 71.5}, {"weather_code", nullptr}})), "weather parse"},
  };
  for (const auto& [response, expected] : cases)
    EXPECT_EQ(describe(readForecast(response)), expected) << response.status << " " << response.body;
}

TEST(WeatherView, DrawsEachStateWithItsIconTextAndTooltip) {
  // Weather code 61 maps to the rain icon; the second argument appears only in the tooltip of the
  // ok state.
  const auto ok = toJson(viewOf(Current{72, 61}, "Forecasts"));
  EXPECT_EQ(ok, (nlohmann::json{{"state", "ok"},
                                {"tempF", 72},
                                {"temperatureText", "72°"},
                                {"icon", "rain"},
                                {"tooltip", "Current weather (Forecasts)"}}));
  const auto error = toJson(viewOf(Unavailable{"weather parse"}, "Forecasts"));
  EXPECT_EQ(error, (nlohmann::json{{"state", "error"},
                                   {"tempF", nullptr},
                                   {"temperatureText", ""},
                                   {"icon", "unknown"},
                                   {"tooltip", "Weather unavailable"}}));
  const auto loading = viewOf(Loading{}, "Forecasts");
  EXPECT_EQ(loading.state, "loading");
  EXPECT_EQ(loading.temperatureText, "…");
  EXPECT_EQ(loading.icon, "clouds");
}

}  // namespace
}  // namespace morrowly::weather
