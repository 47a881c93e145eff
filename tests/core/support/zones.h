#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/time/zone.h"

namespace morrowly::testing {

// Rules that depend on the local zone run under both zones ctest pins, in one process:
// each has DST, on different days.
inline const char* const kTestZones[] = {"America/New_York", "Europe/London"};

// For INSTANTIATE_TEST_SUITE_P over kTestZones: "America_New_York".
inline std::string zoneTestName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (c == '/') c = '_';
  return name;
}

// A fixture with the zone of the current parameter.
class InEachZone : public ::testing::TestWithParam<const char*> {
 protected:
  time::Zone zone = time::Zone::named(GetParam());

  time::Instant at(int year, int month, int day, int hour = 0, int minute = 0) const {
    return zone.toInstant(time::atTime({year, month, day}, hour, minute), time::Choose::Earliest);
  }
  time::LocalDateTime local(time::Instant instant) const { return zone.toLocal(instant); }
};

}  // namespace morrowly::testing
