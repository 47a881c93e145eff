#pragma once

#include <optional>
#include <string_view>

#include "core/time/instant.h"
#include "core/time/local_time.h"
#include "core/time/zone.h"

namespace morrowly::time {

// Reads ISO 8601 in its extended or basic form, the whole text:
//  - a calendar date (2025, 2025-03, 2025-03-04, 20250304), a week date (2025-W10,
//    2025-W10-2, 2025W102) or an ordinal date (2025-063, 2025063), each optionally
//    followed by T and a time;
//  - a time alone (14, 14:30, 14:30:05.250, 1430), which means that time on `today`.
// A time is hh[:mm[:ss[.fraction]]], optionally followed by Z or an offset (+hh, +hh:mm,
// +hhmm). Missing parts count from the start (2025 is 1 January 2025, 00:00). Without
// Z or an offset the reading is local to `zone`, resolved with `choose`.
std::optional<Instant> parseIso8601(std::string_view text, LocalDate today, const Zone& zone, Choose choose);

}  // namespace morrowly::time
