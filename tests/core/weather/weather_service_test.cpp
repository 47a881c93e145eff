/*
 * Tests the weather service using a fake HTTP client and a location source that holds each request
 * until the test answers it. The fixture's fetch helper records each reported state as the
 * temperature cast to an int, or "error" when the state is not Current. The tests cover four
 * cases: falling back to kDefaultPlace when the position is refused, saved coordinates skipping
 * the location request, overtaken fetches all reporting the newest result, and answers dropped
 * once the service is destroyed.
 */
#include <gtest/gtest.h>

#include "core/weather/forecast.h"
#include "core/weather/weather_service.h"
#include "sync/sync_fakes.h"

namespace morrowly::weather {
namespace {

// Holds each location request until the test answers it.
class FakeLocation : public LocationSource {
 public:
  // The callback is stored instead of called, so the test decides when each position arrives and
  // in what order.
  void locate(std::function<void(std::optional<Coords>)> done) override { asked.push_back(std::move(done)); }
  void answer(std::optional<Coords> position) {
    // Answers the oldest held request first. Calling this with nothing held reads front() of an
    // empty vector, so a test must answer only after a locate.
    auto next = std::move(asked.front());
    // The callback is removed before it runs, so a locate made from inside it appends to a queue
    // that no longer holds the request being answered.
    asked.erase(asked.begin());
    next(position);
  }
  std::vector<std::function<void(std::optional<Coords>)>> asked;
};

// Builds the smallest body the tests need, with only current.temperature_2m and
// current.weather_code.
std::string forecastBody(double temperature, int code) {
  return nlohmann::json{{"current", {{"temperature_2m", temperature}, {"weather_code", code}}}}.dump();
}

struct WeatherServiceTest : ::testing::Test {
  fakes::FakeHttp http;
  FakeLocation location;
  WeatherService service{http, location, {"http://127.0.0.1:9", "Forecasts"}};
  std::vector<std::string> answers;

  void fetch(std::optional<Coords> saved) {
    service.fetch(saved, [this](const WeatherState& state) {
      const auto* now = std::get_if<Current>(&state);
      answers.push_back(now ? std::to_string(static_cast<int>(now->tempF)) : "error");
    });
  }
};

TEST_F(WeatherServiceTest, AsksForTheDefaultPlaceWhenTheLocationIsRefused) {
  fetch(std::nullopt);
  ASSERT_EQ(location.asked.size(), 1u);
  EXPECT_TRUE(http.sent.empty());
  // Refusing the position is what sends the first request, to the default place. Nothing is sent
  // while the position is still awaited.
  location.answer(std::nullopt);
  ASSERT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(http.last().method, "GET");
  EXPECT_EQ(http.last().url, forecastUrl("http://127.0.0.1:9", kDefaultPlace));
  EXPECT_EQ(http.last().timeout, kForecastTimeout);
  http.answer(200, forecastBody(71.5, 61));
  EXPECT_EQ(answers, std::vector<std::string>{"72"});
}

TEST_F(WeatherServiceTest, SavedCoordinatesComeBeforeTheMachinesPosition) {
  fetch(Coords{52.5, 13.4});
  EXPECT_TRUE(location.asked.empty());
  EXPECT_EQ(http.last().url, forecastUrl("http://127.0.0.1:9", {52.5, 13.4}));
  fetch(std::nullopt);
  location.answer(Coords{48.85, 2.35});
  EXPECT_EQ(http.last().url, forecastUrl("http://127.0.0.1:9", {48.85, 2.35}));
}

TEST_F(WeatherServiceTest, AnOvertakenFetchDropsItsResultAndAnswersWithTheNewerOne) {
  fetch(Coords{10, 10});
  fetch(Coords{20, 20});
  // The older fetch's request completes while the newer one is current, so no callback runs yet.
  http.answer(200, forecastBody(50, 0));  // the first place's weather, no longer asked for
  EXPECT_TRUE(answers.empty());
  http.answer(200, forecastBody(80, 0));
  // Both callbacks report the newer result, so one overtaken fetch plus one current fetch adds two
  // "80" entries.
  EXPECT_EQ(answers, (std::vector<std::string>{"80", "80"}));

  // A newer fetch that answers first leaves the older answer nothing to report.
  fetch(Coords{30, 30});
  fetch(Coords{40, 40});
  // pending[1] is the newer fetch's request. Completing it first answers both callbacks with 65,
  // and the older completion on the next line adds nothing.
  http.pending[1].done({200, forecastBody(65, 0), ""});
  http.pending[0].done({200, forecastBody(10, 0), ""});
  EXPECT_EQ(answers, (std::vector<std::string>{"80", "80", "65", "65"}));
}

TEST_F(WeatherServiceTest, AFetchOvertakenWhileLocatingNeverAsksTheService) {
  fetch(std::nullopt);
  fetch(Coords{20, 20});
  // Status 0 makes the newer fetch fail, and both callbacks report "error". The position that
  // arrives afterwards for the overtaken fetch sends no second request.
  http.answer(0, "");
  location.answer(Coords{1, 1});
  EXPECT_EQ(http.sent.size(), 1u);
  EXPECT_EQ(answers, (std::vector<std::string>{"error", "error"}));
}

TEST(WeatherServiceLifetime, AnswersArrivingAfterTheServiceIsGoneAreDropped) {
  fakes::FakeHttp http;
  FakeLocation location;
  bool answered = false;
  {
    WeatherService service{http, location, {"http://127.0.0.1:9", "Forecasts"}};
    service.fetch(Coords{1, 1}, [&](const WeatherState&) { answered = true; });
    service.fetch(std::nullopt, [&](const WeatherState&) { answered = true; });
  }
  // The service is gone, so neither the HTTP answer nor the later position reaches a callback or
  // sends a request.
  http.answer(200, forecastBody(70, 0));
  location.answer(std::nullopt);
  EXPECT_FALSE(answered);
  EXPECT_EQ(http.sent.size(), 1u);
}

}  // namespace
}  // namespace morrowly::weather
