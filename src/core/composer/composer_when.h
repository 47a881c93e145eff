#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/here.h"
#include "core/tasks/date_parse.h"
#include "core/time/instant.h"
#include "core/time/local_time.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::composer {

// What "today" is and how days, times and names are read and written.
using ComposerEnv = Here;

// What a word after "@" means: a local day, a time of day, or a point in time, with the
// label shown to the user ("Date: Tue 4 Mar", "Time: 3:00 PM", "At: Mar 4, 2025, 3:00 PM").
struct WhenValue {
  enum class Sort { Date, Time, DateTime };
  Sort sort = Sort::Date;
  time::LocalDate date;
  tasks::TimeOfDay time;
  time::Instant instant;
  std::string label;
};

struct WhenRange {
  WhenValue start;
  WhenValue end;
};

// Longer words are never a day or a time; this keeps reading a line linear in its length.
inline constexpr std::size_t kMaxWhenLength = 64;

// yyyy-MM-dd naming a day that exists.
std::optional<time::LocalDate> readIsoDate(std::string_view text);
// "M/d": that day in the year of `from`, or of the next year when it comes before `from`.
std::optional<time::LocalDate> readMonthDay(std::string_view text, time::LocalDate from);

std::optional<WhenValue> parseWhen(std::string_view word, const ComposerEnv& env);
// "9am-10am", "tomorrow->4/20". A word that begins with a four-digit year and reads whole
// as a when value (2025-03-04) is a date, not a range split at its hyphens.
std::optional<WhenRange> parseWhenRange(std::string_view word, const ComposerEnv& env);

}  // namespace morrowly::composer
