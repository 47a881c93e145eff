/*
 * Tests the zone handling of the ICS reader. ianaZoneFor resolves a TZID, or else an optional
 * second name, to an IANA zone name; it accepts an IANA name, a Windows zone name, or a slash path
 * that ends in one. IcsZones hands out integer indices for zones, where index 0 is the zone given
 * at construction, and converts local times through those indices; addLocation adds further names.
 */
#include <gtest/gtest.h>

#include "core/calendar/ics_zones.h"

namespace morrowly::calendar {
namespace {

TEST(IanaZoneFor, ResolvesTheNamesCalendarProgramsWrite) {
  EXPECT_EQ(ianaZoneFor("Europe/Paris"), "Europe/Paris");
  EXPECT_EQ(ianaZoneFor("UTC"), "UTC");
  EXPECT_EQ(ianaZoneFor("W. Europe Standard Time"), "Europe/Berlin");
  EXPECT_EQ(ianaZoneFor("Eastern Standard Time"), "America/New_York");
  // The IANA name at the end of a slash-separated path is found.
  EXPECT_EQ(ianaZoneFor("/example.org/20050126_1/America/New_York"), "America/New_York");
  // The second name is tried when the first cannot be resolved.
  EXPECT_EQ(ianaZoneFor("My zone", "Asia/Tokyo"), "Asia/Tokyo");
  EXPECT_EQ(ianaZoneFor("Nowhere", "Nowhere either"), std::nullopt);
  EXPECT_EQ(ianaZoneFor(""), std::nullopt);
  // An IANA-shaped name that is not a real zone gives nullopt rather than being passed through.
  EXPECT_EQ(ianaZoneFor("Etc/Unknown"), std::nullopt);
}

// The remembered regular days must give what the zone itself gives, DST days included.
TEST(IcsZones, AgreesWithTheZoneOnEveryReading) {
  for (const char* name : {"America/New_York", "Europe/London", "Australia/Lord_Howe", "America/Sao_Paulo"}) {
    const auto zone = time::Zone::named(name);
    IcsZones zones(time::Zone::named("UTC"));
    const auto index = zones.zoneFor(name);
    // 400 days from 2024-01-01 cover a full year of clock changes in each zone, and the minutes 60
    // to 180 include half hours.
    for (int day = 0; day < 400; day += 1) {
      const auto date = time::plusDays({2024, 1, 1}, day);
      for (int minute : {0, 59, 60, 90, 120, 150, 180, 1439}) {
        // The 30 s 250 ms part checks that seconds and milliseconds pass through unchanged.
        const auto local = time::atTime(date, minute / 60, minute % 60, 30, 250);
        ASSERT_EQ(zones.toInstant(index, local), zone.toInstant(local, time::Choose::Earliest))
            << name << " " << date.year << "-" << date.month << "-" << date.day << " minute " << minute;
      }
    }
  }
}

TEST(IcsZones, UnknownNamesUseTheZoneGivenForLocalTime) {
  const auto tokyo = time::Zone::named("Asia/Tokyo");
  IcsZones zones(tokyo);
  // An unresolvable name falls back to index 0, the construction zone.
  EXPECT_EQ(zones.zoneFor("Nowhere Standard Time"), 0u);
  const auto local = time::atTime({2025, 3, 4}, 9, 0);
  EXPECT_EQ(zones.toInstant(0, local), tokyo.toInstant(local, time::Choose::Earliest));
  // Asking again for the same name gives the same index, and a resolved zone gets an index of its
  // own, not 0.
  EXPECT_EQ(zones.zoneFor("Europe/Paris"), zones.zoneFor("Europe/Paris"));
  EXPECT_NE(zones.zoneFor("Europe/Paris"), 0u);
}

TEST(IcsZones, ATimeZoneBlockLocationNamesItsZone) {
  IcsZones zones(time::Zone::named("UTC"));
  // After addLocation the custom name resolves to the same index as the zone it names.
  zones.addLocation("Office time", "Europe/Paris");
  EXPECT_EQ(zones.zoneFor("Office time"), zones.zoneFor("Europe/Paris"));
}

}  // namespace
}  // namespace morrowly::calendar
