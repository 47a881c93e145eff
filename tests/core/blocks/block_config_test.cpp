/*
 * Tests for the rules on block records. normalizeBlockConfig repairs or drops a loosely stored
 * block, while normalizeIcon and normalizeHexColor clean single fields. blockContainsMinute
 * decides whether a minute lies in a block whose end is exclusive and may wrap past midnight.
 * parseBlockTime and formatBlockTime convert minutes of the day to and from HH:MM text.
 */
#include <gtest/gtest.h>

#include "core/blocks/block_config.h"
#include "core/blocks/minute_of_day.h"
#include "core/blocks/record_fields.h"

using nlohmann::json;
using namespace morrowly::blocks;

// Runs of whitespace in names collapse to one space and fractional minutes are floored. Colours
// are trimmed and lowered; a short colour, a blank or null optional field and unknown members are
// removed while the block stays. customCss keeps its spaces. A block is dropped when it is not an
// object, when its name is missing, not text or blank, or when its start is outside 0 to 1439 or
// not a number.
TEST(BlockConfig, LooseStoredElementsAreRepairedOrDropped) {
  const struct {
    json input;
    json expected;  // null: dropped
  } cases[] = {
      {{{"name", "  Late   Night "},
        {"startMinutes", 1320.7},
        {"endMinutes", 120},
        {"color", " #8B5CF6 "},
        {"icon", ""}},
       {{"name", "Late Night"}, {"startMinutes", 1320}, {"endMinutes", 120}, {"color", "#8b5cf6"}}},
      {{{"name", "Work\t\n\u00a0Day"}, {"startMinutes", 540}, {"endMinutes", 1020}, {"color", "#abc"}, {"extra", 1}},
       {{"name", "Work Day"}, {"startMinutes", 540}, {"endMinutes", 1020}}},
      {{{"name", "Gym"}, {"startMinutes", 0}, {"endMinutes", 1439}, {"icon", " barbell "}, {"customCss", "  a { }  "}},
       {{"name", "Gym"}, {"startMinutes", 0}, {"endMinutes", 1439}, {"icon", "barbell"}, {"customCss", "  a { }  "}}},
      {{{"name", "Gym"}, {"startMinutes", 0}, {"endMinutes", 60}, {"customCss", "  "}, {"color", nullptr}},
       {{"name", "Gym"}, {"startMinutes", 0}, {"endMinutes", 60}}},
      {{{"name", "Late"}, {"startMinutes", 1440}, {"endMinutes", 120}}, nullptr},
      {{{"name", "Late"}, {"startMinutes", -1}, {"endMinutes", 120}}, nullptr},
      {{{"name", "Late"}, {"startMinutes", "480"}, {"endMinutes", 120}}, nullptr},
      {{{"name", "Late"}, {"startMinutes", nullptr}, {"endMinutes", 120}}, nullptr},
      {{{"name", "Late"}, {"startMinutes", true}, {"endMinutes", 120}}, nullptr},
      {{{"name", "   "}, {"startMinutes", 0}, {"endMinutes", 120}}, nullptr},
      {{{"name", 7}, {"startMinutes", 0}, {"endMinutes", 120}}, nullptr},
      {{{"startMinutes", 0}, {"endMinutes", 120}}, nullptr},
      {nullptr, nullptr},
      {json::array({"Work", 0, 60}), nullptr},
      {"Work", nullptr},
  };
  for (const auto& c : cases) {
    const auto block = normalizeBlockConfig(c.input);
    // A dropped block is compared as JSON null.
    EXPECT_EQ(block ? toJson(*block) : json(), c.expected) << c.input;
  }
}

TEST(BlockConfig, IconsAreCutAt64CodeUnitsWithoutSplittingACharacter) {
  const std::string letters(70, 'a');
  EXPECT_EQ(normalizeIcon(letters), std::string(64, 'a'));
  // 63 letters and an emoji (two UTF-16 units): the half that would dangle goes too.
  EXPECT_EQ(normalizeIcon(std::string(63, 'a') + "\U0001F600"), std::string(63, 'a'));
  // 62 letters and the emoji make exactly 64 units, so only the trailing b is cut.
  EXPECT_EQ(normalizeIcon(std::string(62, 'a') + "\U0001F600b"), std::string(62, 'a') + "\U0001F600");
  EXPECT_EQ(normalizeIcon(" \U0001F3CB "), "\U0001F3CB");
  // Text that is blank after trimming gives no icon, and so does a value that is not text.
  EXPECT_FALSE(normalizeIcon(" \t "));
  EXPECT_FALSE(normalizeIcon(5));
}

TEST(BlockConfig, HexColorsMustBeSixDigits) {
  const struct {
    json input;
    std::optional<std::string> expected;
  } cases[] = {
      {"#EE6C2B", "#ee6c2b"}, {"\t#ee6c2b\n", "#ee6c2b"}, {"#abc", std::nullopt},    {"#ee6c2b80", std::nullopt},
      {"red", std::nullopt},  {"ee6c2b", std::nullopt},   {"#ee6c2g", std::nullopt}, {0xee6c2b, std::nullopt},
  };
  // Only # followed by six hex digits passes, after trimming and lowering. Three- and eight-digit
  // forms, bare digits and numbers are refused.
  for (const auto& c : cases) EXPECT_EQ(normalizeHexColor(c.input), c.expected) << c.input;
}

TEST(BlockConfig, MinutesInBlocksIncludingPastMidnightAndWholeDay) {
  // The end minute is exclusive, an end below the start wraps past midnight, and an equal start
  // and end covers the whole day.
  const BlockConfig morning{.name = "Morning", .startMinutes = 360, .endMinutes = 720};
  const BlockConfig lateNight{.name = "Late Night", .startMinutes = 1320, .endMinutes = 120};
  const BlockConfig allDay{.name = "All", .startMinutes = 480, .endMinutes = 480};
  const struct {
    const BlockConfig& block;
    double minute;
    bool inside;
  } cases[] = {
      {morning, 360, true},    {morning, 719, true},     {morning, 719.9, true}, {morning, 720, false},
      {morning, 359, false},   {lateNight, 1410, true},  {lateNight, 60, true},  {lateNight, 119, true},
      {lateNight, 120, false}, {lateNight, 1319, false}, {lateNight, -5, true},  {lateNight, 5000, true},
      {allDay, 0, true},       {allDay, 1439, true},     {morning, -5, false},   {morning, 5000, false},
  };
  // Minutes past either end of the day count as inside the wrapping block but not the morning one.
  // 719.9 still lies inside a block ending at 720.
  for (const auto& c : cases)
    EXPECT_EQ(blockContainsMinute(c.minute, c.block), c.inside) << c.block.name << " " << c.minute;
}

TEST(BlockConfig, BlockTimesReadAndWriteHhMm) {
  const struct {
    std::string text;
    std::optional<int> minute;
  } parses[] = {
      {"08:00", 480},
      {"23:59", 1439},
      {"00:00", 0},
      {"24:00", std::nullopt},
      {"8:00", std::nullopt},
      {"7:05", std::nullopt},
      {"07:5", std::nullopt},
      {"08:60", std::nullopt},
      {"08:00 ", std::nullopt},
      {"07:05:00", std::nullopt},
      {"", std::nullopt},
      {"ab:cd", std::nullopt},
  };
  // Only two-digit hours 00 to 23 and minutes 00 to 59 parse, with nothing before or after them.
  for (const auto& c : parses) EXPECT_EQ(parseBlockTime(c.text), c.minute) << '"' << c.text << '"';

  const struct {
    double minute;
    std::string text;
  } formats[] = {{0, "00:00"},    {480, "08:00"},  {480.9, "08:00"}, {1439, "23:59"},
                 {1440, "23:59"}, {1500, "23:59"}, {-3, "00:00"}};
  // Fractions are dropped, and minutes outside the day are held to 00:00 and 23:59.
  for (const auto& c : formats) EXPECT_EQ(formatBlockTime(c.minute), c.text) << c.minute;
}
