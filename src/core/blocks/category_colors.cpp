/*
 * Converts colours between "#rrggbb" text, channel values and rgba text. It also derives a fixed
 * colour for a category name by hashing the name to a hue and converting that HSL colour to RGB.
 */
#include "core/blocks/category_colors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include <unicode/unistr.h>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

namespace {

// Halves up, as the colours have always been computed.
int roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// NaN becomes 0, so darkenColor keeps the colour unchanged and rgbaText writes an alpha of 0.
double clamp01(double value) { return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0); }

}  // namespace

std::optional<Rgb> parseColor(std::string_view text) {
  const auto color = normalizeHexColor(nlohmann::json(std::string(text)));
  if (!color) return std::nullopt;
  // The offsets assume normalizeHexColor returns "#" followed by six hex digits.
  const auto channel = [&](int at) { return std::stoi(color->substr(at, 2), nullptr, 16); };
  return Rgb{channel(1), channel(3), channel(5)};
}

std::string colorText(Rgb color) {
  char text[8];
  // Masking keeps each channel to two hex digits, so seven characters and the terminator fill the
  // buffer; 256 prints as "00".
  std::snprintf(text, sizeof text, "#%02x%02x%02x", color.r & 0xff, color.g & 0xff, color.b & 0xff);
  return text;
}

std::string derivedCategoryColor(std::string_view name) {
  const auto folded = icu::UnicodeString::fromUTF8(text::foldName(text::normalizeNameText(name).value_or("category")));
  std::uint32_t hash = 0;
  // Hashes UTF-16 code units with wrap-around unsigned arithmetic; a name that folds to "a" hashes
  // to 97, giving hue 97.
  for (int32_t i = 0; i < folded.length(); ++i) hash = hash * 31u + folded.charAt(i);
  const double hue = hash % 360;

  constexpr double saturation = 0.70, lightness = 0.52;
  const double c = (1 - std::fabs(2 * lightness - 1)) * saturation;
  const double x = c * (1 - std::fabs(std::fmod(hue / 60, 2) - 1));
  const double m = lightness - c / 2;
  double r = 0, g = 0, b = 0;
  // Picks the HSL sector by 60°. For hue 97, c = 0.672, x ≈ 0.258 and m = 0.184; the second sector
  // sets r = x and g = c, giving (113, 218, 47), or "#71da2f".
  if (hue < 60) r = c, g = x;
  else if (hue < 120) r = x, g = c;
  else if (hue < 180) g = c, b = x;
  else if (hue < 240) g = x, b = c;
  else if (hue < 300) r = x, b = c;
  else r = c, b = x;
  return colorText({roundHalfUp((r + m) * 255), roundHalfUp((g + m) * 255), roundHalfUp((b + m) * 255)});
}

std::string onColorFor(Rgb color) {
  // Uses Rec. 709 weights. "#6366f1" gives about 0.44, so it gets white text.
  const double luminance = (0.2126 * color.r + 0.7152 * color.g + 0.0722 * color.b) / 255;
  return luminance > 0.6 ? "#1c1917" : "#ffffff";
}

std::string darkenColor(Rgb color, double amount) {
  // An amount of 0.25 keeps 0.75, so a channel of 200 becomes 150.
  const double keep = 1 - clamp01(amount);
  return colorText({roundHalfUp(color.r * keep), roundHalfUp(color.g * keep), roundHalfUp(color.b * keep)});
}

std::string rgbaText(Rgb color, double alpha) {
  char shortest[32];
  // to_chars with no precision writes the shortest text that reads back exactly, so 0.5 becomes
  // "0.5" and 1 becomes "1".
  const auto end = std::to_chars(shortest, shortest + sizeof shortest, clamp01(alpha)).ptr;
  return "rgba(" + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " + std::to_string(color.b) + ", " +
         std::string(shortest, end) + ")";
}

}  // namespace morrowly::blocks
