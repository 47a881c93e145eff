/*
 * Builds the JSON description of the 24-hour day dial that the face draws. It holds one arc per
 * block, four hour labels, a hand and knob at the given minute, and centre text naming the active
 * block or the time. dialAngle puts midnight at the top (−90°), and because screen y grows
 * downward, larger angles go clockwise. Points and SVG arc paths are computed here with two
 * decimals. A block's colour is its own, else one chosen by its name, else the palette's by
 * position.
 */
#include "core/blocks/block_dial.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "core/blocks/minute_of_day.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

using nlohmann::json;

namespace {

// Cycled by position in paletteColor: position 9 takes index 1.
constexpr std::array<std::string_view, 8> kPalette = {"#ee6c2b", "#7c3aed", "#0ea5e9", "#10b981",
                                                      "#f43f5e", "#f59e0b", "#6366f1", "#14b8a6"};

// Compared with a block name after trimming and foldName.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kNamedColors = {{
    {"early morning", "#fbbf24"},
    {"morning", "#f4bf63"},
    {"afternoon", "#ee6c2b"},
    {"evening", "#7c3aed"},
    {"night", "#6366f1"},
    {"nighttime", "#818cf8"},
    {"late night", "#8b5cf6"},
}};

constexpr double kTrackWidth = 16;
constexpr double kActiveWidth = 24;
constexpr double kDimmedOpacity = 0.4;
constexpr double kLabelRadius = kDialRadius - 28;
constexpr double kHandRadius = 118;
constexpr std::string_view kNoBlockKnob = "#71717a";

struct Point {
  double x, y;
};

// Two decimals are far below a pixel at the dial's size and keep the answer readable.
double rounded(double value) {
  const double r = std::round(value * 100) / 100;
  // A tiny negative such as −0.001 rounds to −0, which would print as "-0"; the comparison turns
  // it into plain 0.
  return r == 0 ? 0 : r;  // no "-0"
}

Point pointAt(double angle, double radius) {
  // Angles are in degrees: 0° points right of the centre and −90° points up.
  const double radians = angle * std::numbers::pi / 180;
  return {rounded(kDialCenter + radius * std::cos(radians)), rounded(kDialCenter + radius * std::sin(radians))};
}

std::string number(double value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", rounded(value));
  std::string text = buf;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string pointText(Point p) { return number(p.x) + " " + number(p.y); }

// An SVG path clockwise around the ring; a whole turn is two half turns, since one arc
// command cannot end where it starts.
std::string arcPath(double startAngle, double endAngle) {
  const std::string radius = number(kDialRadius) + " " + number(kDialRadius) + " 0 ";
  // A sweep over 180° sets the large-arc flag; the following 1 draws clockwise. For example,
  // 6:00–18:00 spans 0° to 180°, so the flag is 0.
  const double sweep = endAngle - startAngle;
  std::string path = "M " + pointText(pointAt(startAngle, kDialRadius)) + " A " + radius;
  if (sweep >= 360) {
    // A whole ring goes to the opposite point and back in two half arcs.
    return path + "1 1 " + pointText(pointAt(startAngle + 180, kDialRadius)) + " A " + radius + "1 1 " +
           pointText(pointAt(startAngle, kDialRadius));
  }
  return path + (sweep > 180 ? "1" : "0") + " 1 " + pointText(pointAt(endAngle, kDialRadius));
}

// "12a", "6a", "12p", "6p".
std::string hourLabel(int hour) {
  // 0 gives "12a", 6 gives "6a", 12 gives "12p" and 18 gives "6p".
  const int shown = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(shown) + (hour < 12 ? "a" : "p");
}

json arcJson(const BlockConfig& block, std::size_t position, bool active, bool anyActive) {
  // A block ending at or before its start runs on through midnight; equal ends are the whole day.
  const int end = block.endMinutes > block.startMinutes ? block.endMinutes : block.endMinutes + kMinutesPerDay;
  const double startAngle = dialAngle(block.startMinutes);
  const double endAngle = dialAngle(end);
  return {{"name", block.name},
          {"position", position},
          {"color", blockColor(block, position)},
          {"startMinute", block.startMinutes},
          {"endMinute", end},
          {"startAngle", rounded(startAngle)},
          {"endAngle", rounded(endAngle)},
          {"fullRing", block.startMinutes == block.endMinutes},
          {"active", active},
          {"strokeWidth", active ? kActiveWidth : kTrackWidth},
          {"opacity", anyActive && !active ? kDimmedOpacity : 1.0},
          {"path", arcPath(startAngle, endAngle)}};
}

}  // namespace

std::string formatDialTime(double minute) {
  const double whole = std::isfinite(minute) ? std::floor(minute) : 0;
  // The minute is floored and wrapped into 0–1439, negatives included: −30 gives 1410, "11:30 PM".
  // A value that is not finite shows as "12:00 AM".
  const int m = static_cast<int>(whole - std::floor(whole / kMinutesPerDay) * kMinutesPerDay);
  const int hour = m / 60;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, m % 60, hour < 12 ? "AM" : "PM");
  return buf;
}

// Minute 0 gives −90° (top), 360 gives 0° (right), and 720 gives 90° (bottom).
double dialAngle(double minute) { return minute / kMinutesPerDay * 360 - 90; }

std::optional<std::string> namedBlockColor(std::string_view name) {
  const std::string folded = text::foldName(text::trimmedView(name));
  for (const auto& [known, color] : kNamedColors) {
    if (known == folded) return std::string(color);
  }
  return std::nullopt;
}

std::string paletteColor(std::size_t position) { return std::string(kPalette[position % kPalette.size()]); }

std::string blockColor(const BlockConfig& block, std::size_t position) {
  if (block.color) return *block.color;
  // A block's own colour wins, then one chosen by its name, then the palette colour for its
  // position.
  return namedBlockColor(block.name).value_or(paletteColor(position));
}

json dialView(const std::vector<BlockConfig>& blocks, int minute, const std::optional<std::string>& active) {
  json arcs = json::array();
  json activeArc;
  std::optional<std::size_t> activePosition;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // Only the first block with the active name is marked active; a later block with the same name
    // is drawn as an ordinary arc.
    const bool isActive = !activePosition && active && blocks[i].name == *active;
    json arc = arcJson(blocks[i], i, isActive, active.has_value());
    // Later arcs draw over earlier ones; the active one goes over them all.
    if (isActive) {
      activePosition = i;
      activeArc = std::move(arc);
    } else {
      arcs.push_back(std::move(arc));
    }
  }
  // The active arc is appended last, so it is drawn over every other arc.
  if (activePosition) arcs.push_back(activeArc);

  json labels = json::array();
  for (int hour : {0, 6, 12, 18}) {
    const Point p = pointAt(dialAngle(hour * 60), kLabelRadius);
    labels.push_back({{"hour", hour}, {"text", hourLabel(hour)}, {"x", p.x}, {"y", p.y}});
  }

  const double handAngle = dialAngle(minute);
  const Point tip = pointAt(handAngle, kHandRadius);
  // Shared by the centre text and the knob's stroke; null when no block is active.
  const json activeColor = activePosition ? json(blockColor(blocks[*activePosition], *activePosition)) : json(nullptr);
  json centerText = activePosition ? json{{"eyebrow", "NOW"},
                                          {"color", activeColor},
                                          {"title", blocks[*activePosition].name},
                                          {"detail", formatDialTime(blocks[*activePosition].startMinutes) + " – " +
                                                         formatDialTime(blocks[*activePosition].endMinutes)}}
                                   : json{{"eyebrow", "NOW"},
                                          {"color", nullptr},
                                          {"title", formatDialTime(minute)},
                                          {"detail", "No active block"}};
  // The detail line shows the stored end minutes, while the arcs use the end moved past midnight;
  // formatDialTime wraps both the same way.
  return {{"size", kDialSize},
          {"center", kDialCenter},
          {"radius", kDialRadius},
          {"description", "24-hour day dial"},
          {"track", {{"radius", kDialRadius}, {"strokeWidth", kTrackWidth}}},
          {"arcs", std::move(arcs)},
          {"hourLabels", std::move(labels)},
          {"hand", {{"angle", rounded(handAngle)}, {"x", tip.x}, {"y", tip.y}, {"strokeWidth", 2}}},
          {"knob",
           {{"x", tip.x},
            {"y", tip.y},
            {"radius", 5},
            {"strokeWidth", 3},
            {"fill", "#ffffff"},
            {"stroke", activePosition ? activeColor : json(kNoBlockKnob)}}},
          {"centerText", std::move(centerText)}};
}

}  // namespace morrowly::blocks
