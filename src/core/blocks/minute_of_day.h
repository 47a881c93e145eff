#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::blocks {

// Minutes of the local day: 0 (00:00) to 1439 (23:59).
inline constexpr int kMinutesPerDay = 1440;
inline constexpr int kLastMinute = kMinutesPerDay - 1;

// A finite JSON number rounded down and within 0..1439; anything else (text holding
// digits included) gives nothing. 1440 is rejected, not wrapped.
std::optional<int> normalizeMinuteOfDay(const nlohmann::json& value);

// Rounded down and held within 0..1439.
int clampMinute(double minute);

// HH:MM of the clamped minute: 1500 gives 23:59, -5 gives 00:00.
std::string formatBlockTime(double minute);

// Exactly two digits, a colon and two digits, hours 0..23 and minutes 0..59.
std::optional<int> parseBlockTime(std::string_view text);

}  // namespace morrowly::blocks
