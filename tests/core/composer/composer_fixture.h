#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/composer/composer_when.h"
#include "support/fakes.h"

namespace morrowly::composer::testing {

// The composer's world in the zone the suite runs under (TZ), on Tuesday 4 March 2025 at
// 10:00 local, in English.
class ComposerTest : public ::testing::Test {
 protected:
  time::Zone zone = time::Zone::local();
  time::UserLocale locale = time::UserLocale::named("en_US");
  fakes::FakeClock clock{at(2025, 3, 4, 10, 0)};

  ComposerEnv env() const { return ComposerEnv{clock.now(), zone, locale}; }
  time::Instant at(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0) const {
    return zone.toInstant(time::atTime({y, mo, d}, h, mi, s, ms), time::Choose::Earliest);
  }
  // "2025-03-05 23:59" in the local zone; seconds and milliseconds only when not zero.
  std::string local(time::Instant instant) const {
    const auto t = zone.toLocal(instant);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", t.date.year, t.date.month, t.date.day, t.hour, t.minute);
    std::string out = buf;
    if (t.second || t.ms) {
      std::snprintf(buf, sizeof buf, ":%02d.%03d", t.second, t.ms);
      out += buf;
    }
    return out;
  }
};

}  // namespace morrowly::composer::testing
