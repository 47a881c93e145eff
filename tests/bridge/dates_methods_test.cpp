/*
 * Tests the recurrence and date bridge methods with the clock set to noon on Monday 10 March 2025
 * in the machine's own zone. Every expected instant is built with that same zone, so the checks
 * hold wherever they run. The cases cover stepping rules, parsing free text against that today,
 * formatting stored tasks and filtering task lists.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"
#include "core/time/zone.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// The answers are computed in the machine's zone, so the expectations are too.
class DatesMethods : public testing::BridgeTest {
 protected:
  DatesMethods() { fakes.clock.set(local(2025, 3, 10, 12, 0)); }

  time::Instant local(int y, int mo, int d, int h, int mi) const {
    return zone.toInstant(time::atTime({y, mo, d}, h, mi), time::Choose::Earliest);
  }
  std::string iso(int y, int mo, int d, int h, int mi) const { return time::toIso(local(y, mo, d, h, mi)); }

  time::Zone zone = time::Zone::local();
};

TEST_F(DatesMethods, NextOccurrenceStepsInLocalTime) {
  EXPECT_EQ(ok("recurrence.nextOccurrence", {iso(2025, 3, 1, 9, 0), {{"frequency", "daily"}, {"interval", 1}}}),
            iso(2025, 3, 2, 9, 0));
  // Monthly from 31 January lands on 28 February, the last day of the shorter month.
  EXPECT_EQ(ok("recurrence.nextOccurrence", {iso(2025, 1, 31, 9, 0), {{"frequency", "monthly"}, {"interval", 1}}}),
            iso(2025, 2, 28, 9, 0));
  // Friday 7 March is weekday 5. The next listed weekday, Monday, starts a new week, and an
  // interval of 3 puts it three weeks on, at 24 March.
  EXPECT_EQ(ok("recurrence.nextOccurrence",
               {iso(2025, 3, 7, 9, 0), {{"frequency", "weekly"}, {"interval", 3}, {"weekdays", {5, 1}}}}),
            iso(2025, 3, 24, 9, 0));
  // Normalizing lifts interval 0 to 1 and drops the repeated 3 and the out-of-range 9.
  EXPECT_EQ(ok("recurrence.normalizeRecurrence", {{{"frequency", "weekly"}, {"interval", 0}, {"weekdays", {3, 3, 9}}}}),
            json({{"frequency", "weekly"}, {"interval", 1}, {"weekdays", {3}}}));
  // 9 March 2025 is a Sunday, which is ISO weekday 7.
  EXPECT_EQ(ok("recurrence.isoWeekdayOf", {iso(2025, 3, 9, 12, 0)}), 7);
}

TEST_F(DatesMethods, ParsingUsesTheCoreClockForToday) {
  // A date and time written together still parse, and a time alone takes today's date, the 10th.
  EXPECT_EQ(ok("dates.parseDateTime", {"3/4/20252:30pm"}), iso(2025, 3, 4, 14, 30));
  EXPECT_EQ(ok("dates.parseDateTime", {"14:30"}), iso(2025, 3, 10, 14, 30));
  // Read as 5 March at 9pm; that date already lies before today in 2025, so the expected answer
  // falls in 2026.
  EXPECT_EQ(ok("dates.parseDateTime", {"3/59pm"}), iso(2026, 3, 5, 21, 0));
  // Relative words are not read by parseDateTime, and parseTimeOfDay does not trim a leading
  // space: both answer null.
  EXPECT_EQ(ok("dates.parseDateTime", {"tomorrow"}), nullptr);
  EXPECT_EQ(ok("dates.parseTimeOfDay", {"9:30 PM"}), json({{"hour", 21}, {"minute", 30}}));
  EXPECT_EQ(ok("dates.parseTimeOfDay", {" 9pm"}), nullptr);
}

TEST_F(DatesMethods, TextsAndListsOfStoredTasks) {
  const json task = {{"id", "a"},
                     {"title", "Standup"},
                     {"createdAt", iso(2025, 3, 1, 8, 0)},
                     {"updatedAt", iso(2025, 3, 1, 8, 0)},
                     {"dueDate", iso(2025, 3, 10, 9, 0)},
                     {"endDate", iso(2025, 3, 10, 10, 30)},
                     {"recurrence", {{"frequency", "weekly"}, {"interval", 2}, {"weekdays", {1, 3}}}}};
  EXPECT_EQ(ok("dates.formatDuration", json::array({task})), "2 hr");
  EXPECT_EQ(ok("dates.describeRecurrence", json::array({task})), "Repeats every 2 weeks on Mon, Wed");
  EXPECT_EQ(ok("dates.formatDue", {iso(2025, 3, 4, 23, 59)}), "Mar 4, 2025");
  EXPECT_EQ(ok("dates.toInputText", {iso(2025, 3, 4, 14, 30)}), "2025-03-04T14:30");
  EXPECT_EQ(ok("dates.toInputText", {"not a time"}), nullptr);
  EXPECT_EQ(ok("dates.isToday", {iso(2025, 3, 10, 23, 0)}), true);
  EXPECT_EQ(ok("dates.isBeforeToday", {nullptr}), false);

  json done = task;
  done["id"] = "b";
  done["done"] = true;
  done["dueDate"] = iso(2025, 3, 8, 9, 0);
  json imported = task;
  imported["id"] = "c";
  imported["kind"] = "ics";
  // Of the three tasks, the done one and the one of kind ics are left out, leaving only a, with
  // its recurrence kept.
  const json today = ok("dates.todayTasks", {{done, task, imported}});
  ASSERT_EQ(today.size(), 1u);
  EXPECT_EQ(today[0]["id"], "a");
  EXPECT_EQ(today[0]["recurrence"]["weekdays"], json({1, 3}));
  EXPECT_EQ(ok("dates.blockPanelTasks", {{done, task}, nullptr}).size(), 1u);
}

TEST_F(DatesMethods, BadArgumentsGetAOneLineAnswer) {
  const auto badRule = call("recurrence.nextOccurrence", {iso(2025, 3, 1, 9, 0), {{"frequency", "yearly"}}});
  ASSERT_FALSE(badRule.ok());
  EXPECT_NE(badRule.error().find("daily, weekly or monthly"), std::string::npos) << badRule.error();
  const auto badTime = call("dates.formatDue", {"2025-03-04T14:30"});
  ASSERT_FALSE(badTime.ok());
  EXPECT_NE(badTime.error().find("ISO 8601"), std::string::npos) << badTime.error();
  EXPECT_FALSE(call("dates.todayTasks", {{1, 2}}).ok());
  EXPECT_FALSE(call("dates.parseDateTime", json::array()).ok());
}

}  // namespace
}  // namespace morrowly::bridge
