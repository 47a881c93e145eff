/*
 * Tests weatherIcon, which maps a numeric weather code to an icon name, at each class boundary.
 */
#include <gtest/gtest.h>

#include "core/weather/weather_icons.h"

namespace morrowly::weather {
namespace {

// Only exactly 0 is "sun". Any other code takes the first class whose upper bound it does not
// exceed, so -1 and 0.5 are "clouds", 3.5 is "fog" and anything above 99 is "unknown".
TEST(WeatherIcons, ZeroIsSunAndEveryOtherCodeFallsIntoTheFirstClassWhoseBoundItDoesNotPass) {
  const std::vector<std::pair<double, std::string_view>> cases{
      {-1, "clouds"},       {0, "sun"},           {0.5, "clouds"},   {1, "clouds"},    {3, "clouds"}, {3.5, "fog"},
      {45, "fog"},          {48, "fog"},          {51, "drizzle"},   {57, "drizzle"},  {61, "rain"},  {67, "rain"},
      {71, "snow"},         {77, "snow"},         {80, "showers"},   {82, "showers"},  {85, "snow"},  {86, "snow"},
      {95, "thunderstorm"}, {99, "thunderstorm"}, {99.5, "unknown"}, {100, "unknown"},
  };
  for (const auto& [code, icon] : cases) EXPECT_EQ(weatherIcon(code), icon) << "code " << code;
}

}  // namespace
}  // namespace morrowly::weather
