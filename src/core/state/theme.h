#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/base/services.h"

namespace morrowly::state {

// "system" follows the desktop (light when it cannot say); the other values give themselves.
std::string resolveTheme(const nlohmann::json& theme, const Appearance& appearance);

}  // namespace morrowly::state
