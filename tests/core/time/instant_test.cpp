/*
 * Tests converting Instant to and from its stored ISO text. It writes UTC with milliseconds and a
 * Z, and reads offsets too.
 */
#include "core/time/instant.h"

#include <gtest/gtest.h>

namespace morrowly::time {
namespace {

TEST(Instant, StoredTextRoundTripsOnBothSidesOfTheEpoch) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {-1, "1969-12-31T23:59:59.999Z"},
      {1'741'098'600'250, "2025-03-04T14:30:00.250Z"},
      {951'782'400'000, "2000-02-29T00:00:00.000Z"},
  };
  // Checked in both directions; -1 ms gives 23:59:59.999 of the previous day, so times before the
  // epoch round down.
  for (const auto& [ms, text] : cases) {
    EXPECT_EQ(toIso(Instant{ms}), text);
    EXPECT_EQ(parseIsoInstant(text), Instant{ms}) << text;
  }
}

TEST(Instant, ReadsOffsetsAndRefusesTextWithoutAZone) {
  EXPECT_EQ(parseIsoInstant("2025-03-04T09:30:00-05:00"), parseIsoInstant("2025-03-04T14:30:00Z"));
  EXPECT_EQ(parseIsoInstant("2025-03-04T20:00+05:30"), parseIsoInstant("2025-03-04T14:30:00.000Z"));
  // 24:00 is read as the midnight that starts the next day; any time past it, and any date the
  // calendar lacks, gives no value.
  EXPECT_EQ(parseIsoInstant("2025-03-04T24:00:00Z"), parseIsoInstant("2025-03-05T00:00:00Z"));
  EXPECT_FALSE(parseIsoInstant("2025-03-04T14:30:00"));
  EXPECT_FALSE(parseIsoInstant("2025-02-29T14:30:00Z"));
  EXPECT_FALSE(parseIsoInstant("2025-03-04T24:01:00Z"));
}

}  // namespace
}  // namespace morrowly::time
