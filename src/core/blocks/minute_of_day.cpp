/*
 * Converts between minutes of the day, JSON values and HH:MM text, rejecting out-of-range input
 * when reading and clamping it when formatting.
 */
#include "core/blocks/minute_of_day.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace morrowly::blocks {

std::optional<int> normalizeMinuteOfDay(const nlohmann::json& value) {
  if (!value.is_number()) return std::nullopt;
  // The value is rounded down before the range check: 1439.7 gives 1439, while -0.5 gives -1 and
  // is rejected.
  const double number = std::floor(value.get<double>());
  if (!std::isfinite(number) || number < 0 || number > kLastMinute) return std::nullopt;
  return static_cast<int>(number);
}

int clampMinute(double minute) {
  // NaN has no order for clamp, so it is mapped to 0 first.
  if (std::isnan(minute)) return 0;
  return static_cast<int>(std::clamp(std::floor(minute), 0.0, static_cast<double>(kLastMinute)));
}

std::string formatBlockTime(double minute) {
  const int m = clampMinute(minute);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", m / 60, m % 60);
  return text;
}

std::optional<int> parseBlockTime(std::string_view text) {
  const auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
  if (text.size() != 5 || text[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4)) return std::nullopt;
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  if (hours > 23 || minutes > 59) return std::nullopt;
  // For example, "07:30" gives 450.
  return hours * 60 + minutes;
}

}  // namespace morrowly::blocks
