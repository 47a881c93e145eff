/*
 * Tests reading the latitude and longitude text fields into Coords. When a reading fails, the
 * error message is mapped back to the fields it marks. The saved coordinates are also shown back
 * as field text.
 */
#include <gtest/gtest.h>

#include "core/weather/coords_form.h"

namespace morrowly::weather {
namespace {

// These texts are compared exactly, and invalidFields recognises each one to decide which fields
// to mark.
constexpr std::string_view kNumbers = "Enter valid numbers for latitude and longitude.";
constexpr std::string_view kLatitude = "Latitude must be between -90 and 90.";
constexpr std::string_view kLongitude = "Longitude must be between -180 and 180.";

TEST(CoordsFields, ReportsTheFirstCheckThatFailsAndMarksTheFieldsItNames) {
  struct Case {
    std::string_view latitude, longitude, message;
    bool markLatitude, markLongitude;
  };
  // The number check comes first and marks both fields, then latitude, then longitude, so "-90.01"
  // with "500" reports only latitude. Blanks, trailing junk, "inf" and the overflowing "1e999" all
  // fail as not numbers.
  const std::vector<Case> cases{
      {"abc", "10", kNumbers, true, true},       {"", "", kNumbers, true, true},
      {"   ", "10", kNumbers, true, true},       {"10", "12abc", kNumbers, true, true},
      {"inf", "10", kNumbers, true, true},       {"1e999", "10", kNumbers, true, true},
      {"90.5", "10", kLatitude, true, false},    {"-90.01", "500", kLatitude, true, false},
      {"45", "-180.5", kLongitude, false, true}, {"45", "181", kLongitude, false, true},
  };
  for (const auto& c : cases) {
    const auto read = readCoordsFields(c.latitude, c.longitude);
    ASSERT_FALSE(read.ok()) << c.latitude << " / " << c.longitude;
    EXPECT_EQ(read.error(), c.message) << c.latitude << " / " << c.longitude;
    const auto marks = invalidFields(read.error());
    EXPECT_EQ(marks.latitude, c.markLatitude) << c.message;
    EXPECT_EQ(marks.longitude, c.markLongitude) << c.message;
  }
  const auto saved = invalidFields(kCoordsSavedText);
  EXPECT_FALSE(saved.latitude || saved.longitude);
}

TEST(CoordsFields, ReadsTrimmedNumbersUpToTheRangeBounds) {
  // The bounds are inclusive. Surrounding whitespace, a leading "+", a bare ".5", exponents and
  // "-0" are all accepted.
  const std::vector<std::tuple<std::string_view, std::string_view, Coords>> cases{
      {"90", "-180", {90, -180}}, {" 34.0549 ", "\t-118.2452\n", {34.0549, -118.2452}},
      {"-90", "180", {-90, 180}}, {"+5", ".5", {5, 0.5}},
      {"1e1", "-0", {10, -0.0}},
  };
  for (const auto& [latitude, longitude, expected] : cases) {
    const auto read = readCoordsFields(latitude, longitude);
    ASSERT_TRUE(read.ok()) << latitude << " / " << longitude << ": " << read.error();
    EXPECT_EQ(read.value(), expected);
  }
}

TEST(CoordsFields, ShowTheSavedCoordinatesAsNumberTextOrNothing) {
  const auto shown = coordsFields({{"lat", 52.5}, {"lon", -0.1276}});
  EXPECT_EQ(shown.latitude, "52.5");
  EXPECT_EQ(shown.longitude, "-0.1276");
  // Unless lat and lon are both JSON numbers, neither field is filled.
  for (const auto& unusable : {nlohmann::json(nullptr), nlohmann::json{{"lat", 1}},
                               nlohmann::json{{"lat", "1"}, {"lon", 2}}, nlohmann::json::array({1, 2})}) {
    const auto empty = coordsFields(unusable);
    EXPECT_EQ(empty.latitude + empty.longitude, "") << unusable;
  }
}

}  // namespace
}  // namespace morrowly::weather
