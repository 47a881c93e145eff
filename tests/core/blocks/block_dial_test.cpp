/*
 * Tests for the 24-hour dial. dialView turns the blocks, the current minute and the active block's
 * name into a JSON drawing of arcs, centre text, knob, hand and hour labels. The ring is centred
 * at (130, 130) with radius 120. formatDialTime and blockColor give the texts and colours it uses.
 * Angles grow clockwise from the right, so minute m sits at m / 4 − 90 degrees and midnight points
 * straight up.
 */
#include <gtest/gtest.h>

#include "core/blocks/block_dial.h"

using nlohmann::json;
using namespace morrowly::blocks;

namespace {

// Fields are given in order: name, start, end and an optional colour.
BlockConfig block(std::string name, int start, int end, std::optional<std::string> color = std::nullopt) {
  return {std::move(name), start, end, std::move(color)};
}

// The arc of the name in the dial's answer.
json arcOf(const json& dial, const std::string& name) {
  for (const auto& arc : dial["arcs"])
    if (arc["name"] == name) return arc;
  // Null when no arc has that name.
  return nullptr;
}

}  // namespace

TEST(DialTime, TwelveHourFormWrapsAroundTheDay) {
  const std::vector<std::pair<double, std::string>> rows = {{0, "12:00 AM"},    {390, "6:30 AM"},   {720, "12:00 PM"},
                                                            {1439, "11:59 PM"}, {1440, "12:00 AM"}, {-1, "11:59 PM"},
                                                            {779.9, "12:59 PM"}};
  // Minutes wrap into the day and fractions are dropped: 1440 reads 12:00 AM, −1 reads 11:59 PM
  // and 779.9 reads 12:59 PM.
  for (const auto& [minute, text] : rows) EXPECT_EQ(formatDialTime(minute), text) << minute;
}

TEST(BlockColor, OwnColourThenKnownNameThenPalettePosition) {
  EXPECT_EQ(blockColor(block("Morning", 0, 1, "#123456"), 3), "#123456");
  // A known name matches whatever its case.
  EXPECT_EQ(blockColor(block("LATE NIGHT", 0, 1), 3), "#8b5cf6");
  EXPECT_EQ(blockColor(block("Gym", 0, 1), 0), "#ee6c2b");
  EXPECT_EQ(blockColor(block("Gym", 0, 1), 1), "#7c3aed");
  EXPECT_EQ(blockColor(block("Gym", 0, 1), 8), "#ee6c2b");  // the ninth block starts the palette over
}

TEST(Dial, LateNightRunsOverMidnightAndIsActiveAt23) {
  const auto dial = dialView({block("Morning", 360, 720), block("Late Night", 1320, 120)}, 23 * 60, "Late Night");
  const json arc = arcOf(dial, "Late Night");
  // 1320 / 4 − 90 gives 240. The end, moved past midnight to 1560, gives 300.
  EXPECT_EQ(arc["startAngle"], 240);
  EXPECT_EQ(arc["endAngle"], 300);
  EXPECT_EQ(arc["endMinute"], 120 + 1440);
  // At 240° the point is (130 − 60, 130 − 103.92) and at 300° it is (130 + 60, the same y). The
  // 60° span takes large-arc flag 0.
  EXPECT_EQ(arc["path"], "M 70 26.08 A 120 120 0 0 1 190 26.08");
  EXPECT_EQ(arc["strokeWidth"], 24);
  // The active arc is wider and opaque, and the others are narrower at opacity 0.4.
  EXPECT_EQ(arc["opacity"], 1);
  EXPECT_EQ(arcOf(dial, "Morning")["strokeWidth"], 16);
  EXPECT_EQ(arcOf(dial, "Morning")["opacity"], 0.4);
  EXPECT_EQ(dial["arcs"].back()["name"], "Late Night");
  EXPECT_EQ(
      dial["centerText"],
      (json{{"eyebrow", "NOW"}, {"color", "#8b5cf6"}, {"title", "Late Night"}, {"detail", "10:00 PM – 2:00 AM"}}));
  EXPECT_EQ(dial["knob"]["stroke"], "#8b5cf6");
  // 23:00 is minute 1380, and 1380 / 4 − 90 gives 255.
  EXPECT_EQ(dial["hand"]["angle"], 255);
}

TEST(Dial, TheActiveArcIsDrawnLastTheOthersInListOrder) {
  const auto dial = dialView({block("A", 0, 60), block("B", 120, 180), block("C", 240, 300), block("D", 360, 420)}, 130,
                             "B");
  std::vector<std::string> order;
  for (const auto& arc : dial["arcs"]) order.push_back(arc["name"]);
  // The active arc is drawn last.
  EXPECT_EQ(order, (std::vector<std::string>{"A", "C", "D", "B"}));
}

TEST(Dial, AWholeDayBlockIsTheFullRing) {
  const auto dial = dialView({block("All day", 480, 480)}, 100, "All day");
  const json arc = arcOf(dial, "All day");
  // An equal start and end draws a full ring as two half arcs, since one SVG arc whose end equals
  // its start draws nothing.
  EXPECT_TRUE(arc["fullRing"]);
  EXPECT_EQ(arc["endAngle"].get<double>() - arc["startAngle"].get<double>(), 360);
  // Two half turns that close where they began (08:00 lies at 30°).
  EXPECT_EQ(arc["path"], "M 233.92 190 A 120 120 0 1 1 26.08 70 A 120 120 0 1 1 233.92 190");
}

TEST(Dial, ALongArcTakesTheLargeWay) {
  const auto dial = dialView({block("Work", 360, 1260)}, 0, std::nullopt);
  // Minute 360 sits at 0° and 1260 at 225°. The 225° span is over 180°, so the large-arc flag is
  // 1.
  EXPECT_EQ(arcOf(dial, "Work")["path"], "M 250 130 A 120 120 0 1 1 45.15 45.15");
}

TEST(Dial, WithoutAnActiveBlockEveryArcIsFullAndTheCentreTellsTheTime) {
  const auto dial = dialView({block("Morning", 360, 720)}, 13 * 60 + 5, std::nullopt);
  EXPECT_EQ(arcOf(dial, "Morning")["opacity"], 1);
  EXPECT_EQ(arcOf(dial, "Morning")["strokeWidth"], 16);
  // Without an active block the centre shows the time: minute 785 reads 1:05 PM.
  EXPECT_EQ(dial["centerText"],
            (json{{"eyebrow", "NOW"}, {"color", nullptr}, {"title", "1:05 PM"}, {"detail", "No active block"}}));
  EXPECT_EQ(dial["knob"]["stroke"], "#71717a");
  EXPECT_EQ(dial["description"], "24-hour day dial");
}

TEST(Dial, HourLabelsSitInsideTheRingAtTheQuarters) {
  const auto dial = dialView({block("Morning", 360, 720)}, 0, std::nullopt);
  // The labels sit at radius 92, so hour 0 is at y 130 − 92 = 38.
  EXPECT_EQ(dial["hourLabels"], json::parse(R"([
    {"hour": 0, "text": "12a", "x": 130, "y": 38}, {"hour": 6, "text": "6a", "x": 222, "y": 130},
    {"hour": 12, "text": "12p", "x": 130, "y": 222}, {"hour": 18, "text": "6p", "x": 38, "y": 130}])"));
  // The hand at midnight points straight up to radius 118.
  EXPECT_EQ(dial["hand"]["x"], 130);
  // 130 − 118 = 12.
  EXPECT_EQ(dial["hand"]["y"], 12);
}
