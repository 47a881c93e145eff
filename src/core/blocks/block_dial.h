#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/blocks/block_config.h"

namespace morrowly::blocks {

// The 24-hour dial of the blocks page, in a square of 260 units: midnight at the top,
// 06:00 at the right, noon at the bottom, angles in degrees clockwise from the positive x
// axis with the y axis pointing down.
inline constexpr double kDialSize = 260;
inline constexpr double kDialCenter = kDialSize / 2;
inline constexpr double kDialRadius = 120;

// "6:30 AM": the minute rounded down and taken modulo a day, in 12-hour form.
std::string formatDialTime(double minute);

// Where the minute of the day lies on the ring: midnight at −90°.
double dialAngle(double minute);

// The colour that stands for a block: its own, else the one its name is known by, else
// the palette colour of its position in the list (the ninth block repeats the first).
std::string blockColor(const BlockConfig& block, std::size_t position);
// The colour the day-part names are known by ("late night"), whatever their case.
std::optional<std::string> namedBlockColor(std::string_view name);
std::string paletteColor(std::size_t position);

// The dial drawn for the blocks in list order at the present minute:
//  {size, center, radius, description, track, arcs (in drawing order, the active one last),
//   hourLabels, hand, knob, centerText}
// `active` names the block of the present minute, as the list spells it.
nlohmann::json dialView(const std::vector<BlockConfig>& blocks, int minute, const std::optional<std::string>& active);

}  // namespace morrowly::blocks
