#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/time/instant.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

struct TimeOfDay {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59

  bool operator==(const TimeOfDay&) const = default;
};

// Reads between `min` and `max` ASCII digits at `pos`, as many as there are; on success
// moves `pos` past them and gives their value (and, when asked, how many there were).
bool readNumber(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max, int& out,
                std::size_t* count = nullptr);

// "9:30pm", "9:30 PM", "9pm", "9 pm", "21:30", "09:30", "9:30"; the AM/PM markers are the
// locale's, in any case. Nothing is trimmed: a blank at either end reads as nothing.
std::optional<TimeOfDay> parseTimeOfDay(std::string_view text, const time::UserLocale& locale);

// A date-time field's value or a typed date: ISO 8601 (local unless it names a zone; a
// time alone is that time today), "3/4/2025, 2:30 PM" and its variants, "3/4/20252:30pm",
// or "3/15 9pm" (this year, or next year once the day has passed). `now` says what
// today is. Nothing for anything else, words included.
std::optional<time::Instant> parseDateTime(std::string_view text, time::Instant now, const time::Zone& zone,
                                           const time::UserLocale& locale);

}  // namespace morrowly::tasks
