#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/time/instant.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

enum class Frequency { Daily, Weekly, Monthly };

// How a task repeats. Built only by normalizeRecurrence, so its fields always hold
// their invariants: interval 1..365; weekdays ascending ISO days 1..7 without repeats,
// only for Weekly (empty means the due date's own weekday).
struct RecurrenceRule {
  Frequency frequency = Frequency::Daily;
  int interval = 1;
  std::vector<int> weekdays;
  // Where the series ends; the callers decide how it bounds (completion compares to the
  // millisecond, the calendar stops after its local day).
  std::optional<time::Instant> untilDate;

  bool operator==(const RecurrenceRule&) const = default;
};

inline constexpr int kMaxInterval = 365;

// Any value to a clean weekday list: finite numbers rounded down, 1..7, first of each
// kept, ascending. Nothing when none is left or the value is not a list.
std::optional<std::vector<int>> normalizeWeekdays(const nlohmann::json& value);

// Any value to a rule, or nothing when it is not an object with a known frequency. A
// bad interval becomes 1 (capped at 365); an untilDate that is not zoned ISO 8601 text
// is dropped and the rest of the rule kept.
std::optional<RecurrenceRule> normalizeRecurrence(const nlohmann::json& value);

// The stored form: {"frequency", "interval", "weekdays"?, "untilDate"?}.
nlohmann::json toStoredJson(const RecurrenceRule& rule);

// The occurrence after `due`, in the zone's wall clock (the time of day is kept across
// DST changes). The rule's untilDate is not looked at here.
time::Instant nextOccurrence(time::Instant due, const RecurrenceRule& rule, const time::Zone& zone);

}  // namespace morrowly::tasks
