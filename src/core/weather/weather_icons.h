#pragma once

#include <string_view>

namespace morrowly::weather {

// The icon of a weather code's class: "sun" for 0, otherwise the first class whose upper
// bound the code does not pass, so a negative code is "clouds" and one above 99 "unknown".
std::string_view weatherIcon(double code);

}  // namespace morrowly::weather
