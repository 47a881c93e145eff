#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/instant.h"
#include "core/time/local_time.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// The calendar's day as the page address and the day maps name it: "2025-03-04".
std::string isoDayText(time::LocalDate day);
// Exactly YYYY-MM-DD naming a day that exists; 2025-02-30 is nothing.
std::optional<time::LocalDate> readIsoDay(std::string_view text);

inline constexpr int kMinutesPerDay = 1440;
inline constexpr int kSlotMinutes = 15;
inline constexpr std::int64_t kMsPerMinute = 60'000;

// The instant a slot of the grid stands for: the wall-clock reading `minute` minutes
// after midnight of `day` (1440 is the next midnight). Slots are labelled by the wall
// clock, so on a DST change day the 09:00 slot is 09:00, not midnight plus 540 minutes; a
// reading the clocks skip resolves to the moment they jump.
time::Instant slotInstant(time::LocalDate day, int minute, const time::Zone& zone);

// Wall-clock milliseconds: the local reading as if it were UTC. Differences of these are
// what a person sees on the clock, whatever DST did in between.
std::int64_t wallMs(time::Instant instant, const time::Zone& zone);
// The instant whose local reading is `wall`; a repeated reading takes its first pass.
time::Instant fromWallMs(std::int64_t wall, const time::Zone& zone);

}  // namespace morrowly::calendar
