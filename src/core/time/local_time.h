#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace morrowly::time {

// A day of the proleptic Gregorian calendar, as a person names it: no zone, no instant.
// Turn it into an instant only through a Zone (zone.h), which says how DST is resolved.
struct LocalDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..daysInMonth

  auto operator<=>(const LocalDate&) const = default;
};

// A wall-clock reading: a local date and a time of day.
struct LocalDateTime {
  LocalDate date;
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int ms = 0;      // 0..999

  auto operator<=>(const LocalDateTime&) const = default;
};

// ISO weekdays: 1 = Monday .. 7 = Sunday.
inline constexpr int kMonday = 1;
inline constexpr int kSunday = 7;

bool isLeapYear(int year);
int daysInMonth(int year, int month);
// A date only when the day exists in that month (2/30 does not).
std::optional<LocalDate> makeDate(int year, int month, int day);

// Days since 1970-01-01, and back.
std::int64_t daysSinceEpoch(LocalDate date);
LocalDate dateFromDaysSinceEpoch(std::int64_t days);

LocalDate plusDays(LocalDate date, std::int64_t days);
// Keeps the day of the month; a shorter target month gives its last day (31 Jan + 1 = 28/29 Feb).
LocalDate plusMonths(LocalDate date, std::int64_t months);
// Whole days from `from` to `to` (negative when `to` is earlier).
std::int64_t daysBetween(LocalDate from, LocalDate to);

int isoWeekday(LocalDate date);
// The Monday of the ISO week holding `date`.
LocalDate mondayOf(LocalDate date);

// The reading as milliseconds since 1970-01-01T00:00 of the same reading, and back:
// arithmetic on wall-clock values, not instants.
std::int64_t wallMs(const LocalDateTime& t);
LocalDateTime fromWallMs(std::int64_t ms);

inline int minuteOfDay(const LocalDateTime& t) { return t.hour * 60 + t.minute; }
inline LocalDateTime atTime(LocalDate date, int hour, int minute, int second = 0, int ms = 0) {
  return LocalDateTime{date, hour, minute, second, ms};
}

}  // namespace morrowly::time
