/*
 * Tests the short texts shown on calendar items: twelve-hour clock texts for minutes of the day
 * and for hours, the time-range and duration texts of quick add, tooltips built from an occurrence
 * row, and the density chosen from a block's minute range. The tooltip test runs once per zone in
 * kTestZones.
 */
#include "core/calendar/item_text.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "core/calendar/clock_text.h"

namespace morrowly::calendar {
namespace {

using testing::CalendarTest;

TEST(ClockText, MinutesOfTheDayReadOnATwelveHourClock) {
  // Minutes outside 0..1439 are not wrapped: 5000 mod 1440 would be 680 (11:20 AM), but 1440, 5000
  // and −30 all give "12:00 AM".
  const std::pair<int, const char*> cases[] = {
      {0, "12:00 AM"},    {555, "9:15 AM"},   {720, "12:00 PM"}, {1439, "11:59 PM"},
      {1440, "12:00 AM"}, {5000, "12:00 AM"}, {-30, "12:00 AM"}, {785, "1:05 PM"},
  };
  for (const auto& [minute, text] : cases) EXPECT_EQ(formatMinuteOfDay(minute), text) << minute;
  EXPECT_EQ(hourLabel(0), "12 AM");
  EXPECT_EQ(hourLabel(12), "12 PM");
  EXPECT_EQ(hourLabel(23), "11 PM");
}

TEST(ClockText, QuickAddRangesAndDurations) {
  const auto at = [](int h, int m) { return time::atTime({2025, 3, 3}, h, m); };
  // AM/PM is written once when both ends share it, and ":00" is dropped on the hour. 11:30 to
  // 13:00 crosses noon, so both suffixes appear.
  EXPECT_EQ(clockRangeText(at(9, 0), at(10, 0)), "9\u201310 AM");
  EXPECT_EQ(clockRangeText(at(9, 0), at(10, 30)), "9\u201310:30 AM");
  EXPECT_EQ(clockRangeText(at(11, 30), at(13, 0)), "11:30 AM\u20131 PM");
  EXPECT_EQ(clockRangeText(at(23, 45), at(23, 59)), "11:45\u201311:59 PM");
  // Durations round to the nearest minute with a half rounding up: 14 min 29.999 s gives 14 and 14
  // min 30 s gives 15. Negative values give "0 min", and whole hours drop the minutes.
  const std::pair<std::int64_t, const char*> durations[] = {
      {90 * 60'000, "1 hr 30 min"}, {120 * 60'000, "2 hr"},           {45 * 60'000, "45 min"},          {0, "0 min"},
      {-60'000, "0 min"},           {14 * 60'000 + 29'999, "14 min"}, {14 * 60'000 + 30'000, "15 min"},
  };
  for (const auto& [ms, text] : durations) EXPECT_EQ(durationText(ms), text) << ms;
}

class ItemText : public CalendarTest {};
INSTANTIATE_TEST_SUITE_P(Zones, ItemText, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(ItemText, TooltipsJoinTimeKindAndTitleAndAddUrgencyAndDescription) {
  auto plain = task("Plain", at(2025, 3, 4, 9, 5));
  auto event = task("Standup", at(2025, 3, 4, 14, 30));
  event.kind = tasks::Kind::Event;
  event.priority = tasks::Priority::High;
  event.description = "  Room 4 \n";
  auto critical = event;
  critical.critical = true;
  critical.description = "   ";
  auto described = plain;
  described.description = "Bring notes";

  struct Case {
    const tasks::Task* task;
    bool allDay;
    const char* title;
    std::optional<std::string> body;
  };
  // The title is time (or "All day"), then kind for the event, then the title, joined with middle
  // dots; the plain task shows no kind. The body holds the urgency and the trimmed description
  // with a blank line between. Critical replaces "High priority", a blank description adds
  // nothing, and with neither part the body is nullopt.
  const Case cases[] = {
      {&plain, false, "9:05 AM \u00b7 Plain", std::nullopt},
      {&plain, true, "All day \u00b7 Plain", std::nullopt},
      {&event, false, "2:30 PM \u00b7 Event \u00b7 Standup", "High priority\n\nRoom 4"},
      {&critical, false, "2:30 PM \u00b7 Event \u00b7 Standup", "Critical"},
      {&described, false, "9:05 AM \u00b7 Plain", "Bring notes"},
  };
  for (const auto& c : cases) {
    const Tooltip tip = itemTooltip(rowOf(*c.task), c.allDay, zone);
    EXPECT_EQ(tip.title, c.title);
    EXPECT_EQ(tip.body, c.body) << c.title;
  }
}

TEST(ItemText, DensityFollowsTheBlocksHeight) {
  // Heights of 15 and 30 minutes are compact, 45 and 75 standard, and 90 detailed.
  EXPECT_EQ(blockDensity({540, 555}), Density::Compact);
  EXPECT_EQ(blockDensity({540, 570}), Density::Compact);
  EXPECT_EQ(blockDensity({540, 585}), Density::Standard);
  EXPECT_EQ(blockDensity({540, 615}), Density::Standard);
  EXPECT_EQ(blockDensity({540, 630}), Density::Detailed);
  EXPECT_EQ(moreText(2), "+2 more");
}

}  // namespace
}  // namespace morrowly::calendar
