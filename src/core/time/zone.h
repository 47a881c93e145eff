#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/time/instant.h"
#include "core/time/local_time.h"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class TimeZone;
class GregorianCalendar;
U_NAMESPACE_END

namespace morrowly::time {

// How a wall-clock reading that names no single instant becomes one.
//  - A repeated reading (the hour the clocks go back) has two instants: Earliest takes the
//    first pass, Latest the second.
//  - A skipped reading (the hour the clocks go forward) has none: both take the moment the
//    clocks jump, the first valid instant after it (02:30 on a spring-forward day is 03:00).
enum class Choose { Earliest, Latest };

// A time zone with its rules (DST included). `local()` is the machine's zone, which honours
// TZ; `named()` serves tests and fixtures that need a particular zone. Not thread-safe:
// like all core work it runs on the main thread.
class Zone {
 public:
  static Zone local();
  // An IANA name ("Europe/London"); an unknown name gives UTC.
  static Zone named(std::string_view ianaName);

  Zone(const Zone& other);
  Zone& operator=(const Zone& other);
  Zone(Zone&&) noexcept;
  Zone& operator=(Zone&&) noexcept;
  ~Zone();

  LocalDateTime toLocal(Instant instant) const;
  Instant toInstant(const LocalDateTime& local, Choose choose) const;
  // The zone's offset from UTC at an instant, in minutes (east positive).
  int offsetMinutesAt(Instant instant) const;

 private:
  explicit Zone(std::unique_ptr<icu::TimeZone> zone);
  std::int64_t offsetMsAt(Instant instant) const;
  // One offset holds from one transition to the next; nearly every call lands in a span
  // an earlier call met, and then ICU is not asked again.
  struct OffsetSpan {
    std::int64_t from = 0, to = 0, offsetMs = 0;  // [from, to) in UTC milliseconds
  };
  const OffsetSpan* spanAt(std::int64_t ms) const;

  std::unique_ptr<icu::TimeZone> zone_;
  std::unique_ptr<icu::GregorianCalendar> calendar_;  // reused for local → instant
  mutable std::array<OffsetSpan, 2> spans_{};
  mutable std::size_t nextSpan_ = 0;
};

// Day, week and time-of-day arithmetic on instants, all in the given zone's wall clock.
inline LocalDate localDateOf(Instant instant, const Zone& zone) { return zone.toLocal(instant).date; }
// 0..1439.
int minuteOfDay(Instant instant, const Zone& zone);
// 1 = Monday .. 7 = Sunday.
int isoWeekdayOf(Instant instant, const Zone& zone);
bool isSameLocalDay(Instant a, Instant b, const Zone& zone);

// The first instant of a local day (00:00, or the moment the clocks jump when midnight is skipped).
Instant startOfDay(LocalDate date, const Zone& zone);
Instant startOfDay(Instant instant, const Zone& zone);
// Monday 00:00 of the instant's week.
Instant startOfWeek(Instant instant, const Zone& zone);

// These keep the local time of day across DST changes; `choose` resolves a reading that the
// target day repeats or skips. Months keep the day of the month, clamped to the target
// month's last day.
Instant addDays(Instant instant, std::int64_t days, const Zone& zone, Choose choose);
Instant addWeeks(Instant instant, std::int64_t weeks, const Zone& zone, Choose choose);
Instant addMonths(Instant instant, std::int64_t months, const Zone& zone, Choose choose);

// ISO 8601 with the zone's offset and milliseconds: "2025-03-04T09:30:00.000-05:00".
std::string toIsoWithOffset(Instant instant, const Zone& zone);

}  // namespace morrowly::time
