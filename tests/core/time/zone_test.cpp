/*
 * Tests Zone around the 2025 clock changes in New York and London. Local dates and times are
 * converted to instants and back, with Choose deciding which instant a missing or repeated local
 * time gives. Adding days, weeks and months keeps the local time of day, and day and week starts
 * follow local midnight. The tests also check offset text and the machine's own zone.
 */
#include "core/time/zone.h"

#include <gtest/gtest.h>

namespace morrowly::time {
namespace {

// Dereferences the parse result without checking it, so only well-formed text carrying a zone may
// be passed.
Instant utc(const char* text) { return *parseIsoInstant(text); }

// Each zone's DST days in 2025: the spring day skips an hour, the autumn day repeats one.
struct ZoneCase {
  const char* name;
  LocalDate springDay;
  int skippedHour;
  LocalDate autumnDay;
  int repeatedHour;
};

class ZoneDst : public ::testing::TestWithParam<ZoneCase> {
 protected:
  Zone zone = Zone::named(GetParam().name);
};

// Test names take the first six characters of the zone name, "Americ" and "Europe", which are
// distinct.
INSTANTIATE_TEST_SUITE_P(Zones, ZoneDst,
                         ::testing::Values(ZoneCase{"America/New_York", {2025, 3, 9}, 2, {2025, 11, 2}, 1},
                                           ZoneCase{"Europe/London", {2025, 3, 30}, 1, {2025, 10, 26}, 1}),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 6); });

TEST_P(ZoneDst, AddingDaysWeeksAndMonthsKeepsTheTimeOfDayAcrossTheChange) {
  const LocalDate before = plusDays(GetParam().springDay, -1);
  const Instant nine = zone.toInstant(atTime(before, 9, 0), Choose::Earliest);
  // 09:00 on the day before the spring change plus one day lands on 09:00 local time, though only
  // 23 hours pass.
  const Instant next = addDays(nine, 1, zone, Choose::Earliest);
  EXPECT_EQ(zone.toLocal(next), atTime(GetParam().springDay, 9, 0));
  EXPECT_EQ(next.ms - nine.ms, 23 * 3'600'000);  // a short day

  // Three days before the autumn change plus one week is four days after it, still at 09:00.
  const Instant weekBefore = zone.toInstant(atTime(plusDays(GetParam().autumnDay, -3), 9, 0), Choose::Earliest);
  EXPECT_EQ(zone.toLocal(addWeeks(weekBefore, 1, zone, Choose::Earliest)),
            atTime(plusDays(GetParam().autumnDay, 4), 9, 0));

  const Instant monthBefore = zone.toInstant(atTime(plusMonths(GetParam().autumnDay, -1), 9, 0), Choose::Earliest);
  EXPECT_EQ(zone.toLocal(addMonths(monthBefore, 1, zone, Choose::Earliest)), atTime(GetParam().autumnDay, 9, 0));
}

TEST_P(ZoneDst, ASkippedReadingResolvesToTheMomentTheClocksJump) {
  const LocalDateTime skipped = atTime(GetParam().springDay, GetParam().skippedHour, 30);
  const Instant jump = zone.toInstant(atTime(GetParam().springDay, GetParam().skippedHour + 1, 0), Choose::Earliest);
  // For example, 02:30 on 9 March never occurs in New York, so both choices give the instant when
  // the clock jumps to 03:00.
  EXPECT_EQ(zone.toInstant(skipped, Choose::Earliest), jump);
  EXPECT_EQ(zone.toInstant(skipped, Choose::Latest), jump);
}

TEST_P(ZoneDst, ARepeatedReadingHasTwoInstantsAnHourApart) {
  // For example, 01:30 on the autumn day occurs twice; Earliest and Latest pick the two instants,
  // and both read back as 01:30.
  const LocalDateTime repeated = atTime(GetParam().autumnDay, GetParam().repeatedHour, 30);
  const Instant first = zone.toInstant(repeated, Choose::Earliest);
  const Instant second = zone.toInstant(repeated, Choose::Latest);
  EXPECT_EQ(second.ms - first.ms, 3'600'000);
  EXPECT_EQ(zone.toLocal(first), repeated);
  EXPECT_EQ(zone.toLocal(second), repeated);
}

TEST_P(ZoneDst, DayAndWeekBoundariesAreLocal) {
  // Both spring days are Sundays, so the week starts on the Monday six days earlier. 23:30 is
  // minute 1410 even on the short day, and 31 minutes later is 00:01 the next day.
  const Instant lateOnSunday = zone.toInstant(atTime(GetParam().springDay, 23, 30), Choose::Earliest);
  const LocalDate monday = mondayOf(GetParam().springDay);
  EXPECT_EQ(zone.toLocal(startOfWeek(lateOnSunday, zone)), atTime(monday, 0, 0));
  EXPECT_EQ(zone.toLocal(startOfDay(lateOnSunday, zone)), atTime(GetParam().springDay, 0, 0));
  EXPECT_EQ(minuteOfDay(lateOnSunday, zone), 23 * 60 + 30);
  EXPECT_EQ(isoWeekdayOf(lateOnSunday, zone), isoWeekday(GetParam().springDay));
  EXPECT_TRUE(isSameLocalDay(lateOnSunday, startOfDay(lateOnSunday, zone), zone));
  EXPECT_FALSE(isSameLocalDay(lateOnSunday, lateOnSunday.plusMs(31 * 60'000), zone));
}

TEST(Zone, MachineReadableTextCarriesTheLocalOffset) {
  const Zone newYork = Zone::named("America/New_York");
  // The offset follows the date: New York is -05:00 in March and -04:00 in July, and the +05:30
  // offset keeps its half hour.
  EXPECT_EQ(toIsoWithOffset(utc("2025-03-04T14:30:00.250Z"), newYork), "2025-03-04T09:30:00.250-05:00");
  EXPECT_EQ(toIsoWithOffset(utc("2025-07-04T14:30:00.000Z"), newYork), "2025-07-04T10:30:00.000-04:00");
  EXPECT_EQ(toIsoWithOffset(utc("2025-03-04T14:30:00.000Z"), Zone::named("Asia/Kolkata")),
            "2025-03-04T20:00:00.000+05:30");
}

TEST(Zone, LocalFollowsTheMachineZone) {
  // ctest pins TZ; whatever it is, a reading converts back to itself outside DST changes.
  const Zone zone = Zone::local();
  const LocalDateTime noon = atTime({2025, 6, 15}, 12, 0, 5, 7);
  EXPECT_EQ(zone.toLocal(zone.toInstant(noon, Choose::Earliest)), noon);
  // A copied zone must report the same offset as the zone it was copied from.
  const Zone copy = zone;
  EXPECT_EQ(copy.offsetMinutesAt(Instant{0}), zone.offsetMinutesAt(Instant{0}));
}

}  // namespace
}  // namespace morrowly::time
