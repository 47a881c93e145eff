#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

class IcsMethods : public testing::BridgeTest {};

TEST_F(IcsMethods, ReadsCalendarTextAsTheFaceGetsIt) {
  const auto result = call("ics.readIcsText", {"BEGIN:VEVENT\r\nUID:a\r\nSUMMARY:Lunch\\, then walk\r\n"
                                               "DTSTART:20250304T120000Z\r\nDTEND:20250304T130000Z\r\nEND:VEVENT\r\n"
                                               "BEGIN:VEVENT\r\nSUMMARY:No UID\r\nEND:VEVENT\r\n"});
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value(), (json{{"events",
                                   {{{"uid", "a"},
                                     {"title", "Lunch, then walk"},
                                     {"dueDate", "2025-03-04T12:00:00.000Z"},
                                     {"endDate", "2025-03-04T13:00:00.000Z"}}}},
                                  {"skipped", 1}}));
  EXPECT_FALSE(call("ics.readIcsText", {42}).ok());
}

TEST_F(IcsMethods, RecordsAnImportAndRefusesCountsThatAreNotWhole) {
  fakes.clock.set(*time::parseIsoInstant("2025-03-01T08:00:00.000Z"));
  const auto marked = call("calendarIntegrations.markIcsImportComplete", {3});
  ASSERT_TRUE(marked.ok()) << marked.error();
  EXPECT_EQ(marked.value()["lastIcsImportCount"], 3);
  EXPECT_EQ(marked.value()["lastIcsImportAt"], "2025-03-01T08:00:00.000Z");
  EXPECT_EQ(call("calendarIntegrations.getState", json::array()).value(), marked.value());
  for (const json& bad : {json(-1), json(1.5), json(1e300), json("3")})
    EXPECT_FALSE(call("calendarIntegrations.markIcsImportComplete", {bad}).ok()) << bad;
  EXPECT_EQ(call("calendarIntegrations.getState", json::array()).value()["lastIcsImportCount"], 3);
}

}  // namespace
}  // namespace morrowly::bridge
