#pragma once

#include <string>
#include <string_view>

namespace morrowly::sounds {

// Standard base64 with padding, as a data URL carries it.
std::string base64(std::string_view bytes);

}  // namespace morrowly::sounds
