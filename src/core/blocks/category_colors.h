#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace morrowly::blocks {

// A colour's channels, 0..255 each.
struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// "#rrggbb" (any case, white space around allowed), or nothing.
std::optional<Rgb> parseColor(std::string_view text);
std::string colorText(Rgb color);  // lower-case "#rrggbb"

// A new category's colour on the categories page and the colour picker's last fallback.
inline constexpr std::string_view kNewCategoryColor = "#6366f1";
// The colour of the style of no category at all.
inline constexpr std::string_view kNoCategoryColor = "#8b5cf6";

inline constexpr std::array<std::string_view, 12> kColorPresets = {"#6366f1", "#8b5cf6", "#a855f7", "#ec4899",
                                                                   "#f43f5e", "#f97316", "#eab308", "#22c55e",
                                                                   "#14b8a6", "#06b6d4", "#3b82f6", "#64748b"};

// The same name always gets the same colour: a hue hashed from the lower-cased normalised
// name ("category" for none) at saturation 70 % and lightness 52 %.
std::string derivedCategoryColor(std::string_view name);

// Near-black text on light colours, white on the others.
std::string onColorFor(Rgb color);
// Each channel scaled by 1 − amount (amount held within 0..1).
std::string darkenColor(Rgb color, double amount);
// "rgba(r, g, b, a)" with the alpha held within 0..1 and written in its shortest form.
std::string rgbaText(Rgb color, double alpha);

}  // namespace morrowly::blocks
