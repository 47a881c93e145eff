/*
 * Tests turning a dragged range of quarter-hour slots on one day into a proposed event.
 * selectionPreview gives the minute range drawn while dragging, and selectionSpan gives the
 * event's instants. quickAddSummary writes the "day · time range · duration" line, and
 * popoverAnchor places the quick-add popover near the release point inside the window.
 */
#include "core/calendar/slot_selection.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"

namespace morrowly::calendar {
namespace {

using testing::CalendarTest;
using time::LocalDate;

class SlotSelectionTest : public CalendarTest {
 protected:
  const LocalDate monday{2025, 3, 3};
  const time::UserLocale locale = time::UserLocale::named("en_US");
};
INSTANTIATE_TEST_SUITE_P(Zones, SlotSelectionTest, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(SlotSelectionTest, AMarkedRangeProposesAnEventWithItsSummary) {
  struct Case {
    // Both values are slot starts, and the later slot is included in full: 540 and 585 cover 09:00
    // up to 585+15 = 600, which is 10:00.
    int from, to;  // either end may be the larger
    const char* summary;
  };
  // A reversed pair works the same, so 765 and 690 give 11:30 to 13:00. The 23:45 slot ends at
  // 23:59 to stay on its day, which is why it shows 14 min.
  const Case cases[] = {
      {540, 585, "Mon \u00b7 9\u201310 AM \u00b7 1 hr"},
      {765, 690, "Mon \u00b7 11:30 AM\u20131 PM \u00b7 1 hr 30 min"},
      {1425, 1425, "Mon \u00b7 11:45\u201311:59 PM \u00b7 14 min"},
      {0, 0, "Mon \u00b7 12\u201312:15 AM \u00b7 15 min"},
  };
  for (const auto& c : cases) {
    const SlotSelection selection{monday, c.from, c.to};
    const TimeSpan span = selectionSpan(selection, zone);
    EXPECT_EQ(quickAddSummary(span, zone, locale), c.summary);
  }
  const SlotSelection backwards{monday, 765, 690};
  // The preview keeps plain minute numbers: 690 to 765+15 = 780.
  EXPECT_EQ(selectionPreview(backwards), (PreviewRange{monday, 690, 780}));
  EXPECT_EQ(selectionSpan(backwards, zone), (TimeSpan{at(2025, 3, 3, 11, 30), at(2025, 3, 3, 13, 0)}));
  EXPECT_EQ(selectionSpan({monday, 1425, 1425}, zone).end, at(2025, 3, 3, 23, 59));
}

TEST_P(SlotSelectionTest, TheSummaryCountsRealMinutesOnTheDayTheClocksGoForward) {
  const int h = skippedHour();
  // From the start of hour h−1 to the end of the slot at h+1:45, which is h+2:00 on the wall
  // clock.
  const TimeSpan span = selectionSpan({springForwardDay(), (h - 1) * 60, (h + 1) * 60 + 45}, zone);
  EXPECT_EQ(zone.toLocal(span.start).hour, h - 1);
  EXPECT_EQ(zone.toLocal(span.end).hour, h + 2);
  // Three wall-clock hours with one skipped are two real hours, and the summary reports the real
  // length.
  EXPECT_NE(quickAddSummary(span, zone, locale).find("\u00b7 2 hr"), std::string::npos);
}

TEST(PopoverAnchor, ThePopoverStaysInsideTheWindow) {
  struct Case {
    Point release;
    std::optional<Size> window;
    Point expected;
  };
  const Case cases[] = {
      {{600, 500}, Size{1200, 800}, {600, 490}},
      {{100, 100}, Size{1200, 800}, {292, 232}},  // half of 560 plus the margin; the lowest top
      {{1190, 795}, Size{1200, 800}, {908, 785}},
      {{50, 300}, Size{400, 800}, {196, 290}},  // 92 % of a narrow window
      {{50, 300}, Size{200, 200}, {96, 188}},   // no room at all: the far bound wins
      {{50, 300}, std::nullopt, {360, 260}},
  };
  // The cases fit these bounds: x stays within half the popover width plus 12 of each side, with
  // the width being 560 or 92 % of a narrower window (400 gives 368, so the least x is 196). In a
  // 200-wide window the bounds cross (104 and 96) and the upper one is used. y is the release
  // point minus 10, at least 232 and at most the height minus 12.
  for (const auto& c : cases) {
    const Point p = popoverAnchor(c.release, c.window);
    EXPECT_DOUBLE_EQ(p.x, c.expected.x);
    EXPECT_DOUBLE_EQ(p.y, c.expected.y);
  }
}

}  // namespace
}  // namespace morrowly::calendar
