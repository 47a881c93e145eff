/*
 * Calendar arithmetic on the proleptic Gregorian calendar, with no zone involved. Every date
 * operation passes through a count of days since 1970-01-01. plusDays, daysBetween, isoWeekday and
 * mondayOf are built on that conversion and its inverse. wallMs and fromWallMs extend the count to
 * the milliseconds of a wall reading. Floor division splits readings before 1970 into the right
 * day and time.
 */
#include "core/time/local_time.h"

namespace morrowly::time {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Integer division rounded toward negative infinity: floorDiv(-1, 86 400 000) is -1, not 0, so one
// ms before 1970 falls on 31 Dec 1969 at 23:59:59.999.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
std::int64_t floorMod(std::int64_t a, std::int64_t b) { return a - floorDiv(a, b) * b; }

}  // namespace

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Precondition: month is in 1..12, as makeDate checks before it calls.
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<LocalDate> makeDate(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return LocalDate{year, month, day};
}

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t daysSinceEpoch(LocalDate date) {
  // Counting years from March makes February the last month, so the leap day needs no special
  // case; January and February count with the previous year.
  std::int64_t y = date.year - (date.month <= 2);
  const unsigned m = static_cast<unsigned>(date.month);
  const std::int64_t era = floorDiv(y, 400);
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // (153 * mp + 2) / 5 gives the days before month mp of a March-based year: mp 0 (March) gives 0,
  // and mp 1 (April) gives 155 / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<unsigned>(date.day) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days; subtracting 719468 moves the origin from 0000-03-01 to
  // 1970-01-01, so the epoch is day 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

LocalDate dateFromDaysSinceEpoch(std::int64_t days) {
  days += 719468;
  const std::int64_t era = floorDiv(days, 146097);
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return LocalDate{static_cast<int>(y + (m <= 2)), m, d};
}

LocalDate plusDays(LocalDate date, std::int64_t days) { return dateFromDaysSinceEpoch(daysSinceEpoch(date) + days); }

LocalDate plusMonths(LocalDate date, std::int64_t months) {
  const std::int64_t index = static_cast<std::int64_t>(date.year) * 12 + (date.month - 1) + months;
  const int year = static_cast<int>(floorDiv(index, 12));
  const int month = static_cast<int>(index - static_cast<std::int64_t>(year) * 12) + 1;
  const int last = daysInMonth(year, month);
  // The day is clamped to the target month's length, so 31 March minus one month gives 28 or 29
  // February.
  return LocalDate{year, month, date.day > last ? last : date.day};
}

std::int64_t daysBetween(LocalDate from, LocalDate to) { return daysSinceEpoch(to) - daysSinceEpoch(from); }

int isoWeekday(LocalDate date) {
  // 1970-01-01 was a Thursday (ISO 4).
  return static_cast<int>(floorMod(daysSinceEpoch(date) + 3, 7)) + 1;
}

// Monday (1) shifts by 0 days and Sunday (7) shifts by -6.
LocalDate mondayOf(LocalDate date) { return plusDays(date, 1 - isoWeekday(date)); }

std::int64_t wallMs(const LocalDateTime& t) {
  // Fields out of range simply add on, so hour 24 becomes the next day's midnight; parseIsoInstant
  // relies on this.
  return daysSinceEpoch(t.date) * kMsPerDay + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.ms;
}

LocalDateTime fromWallMs(std::int64_t ms) {
  const std::int64_t days = floorDiv(ms, kMsPerDay);
  // After floor division msOfDay lies in 0..86 399 999 even for negative ms, so it fits an int and
  // every field lands in its range.
  const auto msOfDay = static_cast<int>(ms - days * kMsPerDay);
  return LocalDateTime{dateFromDaysSinceEpoch(days), msOfDay / 3'600'000, msOfDay / 60'000 % 60, msOfDay / 1000 % 60,
                       msOfDay % 1000};
}

}  // namespace morrowly::time
