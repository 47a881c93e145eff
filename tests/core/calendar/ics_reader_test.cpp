/*
 * Tests readIcsText, which turns ICS text into events with a due instant. Date-times without a
 * zone and plain dates are read in the zone passed in, and an optional callback is told how far
 * reading has got as (read, total).
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/calendar/ics_reader.h"

namespace morrowly::calendar {
namespace {

// Two events with no zone information: a date-time and a VALUE=DATE date; the same text is read
// under several zones.
const char* const kFloating =
    "BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Floating\r\nDTSTART:20250304T090000\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nUID:b\r\nSUMMARY:All day\r\nDTSTART;VALUE=DATE:20250304\r\nEND:VEVENT\r\n";

TEST(ReadIcsText, ReadsFloatingTimesAndDatesInTheGivenZone) {
  for (const char* name : {"America/New_York", "Europe/London", "Asia/Kolkata"}) {
    const auto zone = time::Zone::named(name);
    const auto result = readIcsText(kFloating, zone);
    ASSERT_EQ(result.events.size(), 2u) << name;
    // A floating 09:00 maps exactly as the zone's own toInstant with Choose::Earliest would map
    // it.
    EXPECT_EQ(result.events[0].dueDate, zone.toInstant(time::atTime({2025, 3, 4}, 9, 0), time::Choose::Earliest))
        << name;
    // A date alone is due at the very end of that local day: a date-only due.
    EXPECT_EQ(zone.toLocal(result.events[1].dueDate), time::atTime({2025, 3, 4}, 23, 59, 59, 999)) << name;
  }
}

TEST(ReadIcsText, DropsAByteOrderMark) {
  // Uses LF-only line ends and no final line end, so the event is found only if the leading bytes
  // are stripped before the first BEGIN line.
  const auto result = readIcsText(
      "\xEF\xBB\xBF"
      "BEGIN:VEVENT\nUID:x\nSUMMARY:s\nDTSTART:20250304T090000Z\nEND:VEVENT",
      time::Zone::named("UTC"));
  EXPECT_EQ(result.events.size(), 1u);
}

TEST(ReadIcsText, ReportsProgressUpToTheWholeText) {
  std::string text;
  // 30000 events make the text large enough for progress to be reported more than once.
  for (int i = 0; i < 30000; ++i)
    text += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) +
            "\r\nSUMMARY:Event\r\nDTSTART:20250304T090000Z\r\nEND:VEVENT\r\n";
  std::vector<std::size_t> reports;
  const auto result = readIcsText(text, time::Zone::named("UTC"), [&](std::size_t read, std::size_t total) {
    // total is the whole text's size on every report.
    EXPECT_EQ(total, text.size());
    reports.push_back(read);
  });
  EXPECT_EQ(result.events.size(), 30000u);
  // At least two reports, never decreasing, and the last one equals the full size, so a progress
  // display can reach the end.
  ASSERT_GE(reports.size(), 2u);
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), text.size());
}

}  // namespace
}  // namespace morrowly::calendar
