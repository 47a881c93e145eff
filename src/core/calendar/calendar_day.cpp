/*
 * Converts calendar days to and from ISO text, and maps local wall-clock times in a zone to
 * instants and back. Wall time is counted in milliseconds since the epoch as if the zone's clock
 * were UTC, so it can be shifted with plain arithmetic and turned back into an instant with
 * fromWallMs.
 */
#include "core/calendar/calendar_day.h"

#include <cstdio>

namespace morrowly::calendar {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

// Rounds toward minus infinity: floorDiv(-1, 1440) is -1, where plain division gives 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Accepts digits only, so a sign or a blank makes the text invalid.
bool readDigits(std::string_view text, int& value) {
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::string isoDayText(time::LocalDate day) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", day.year, day.month, day.day);
  return buf;
}

std::optional<time::LocalDate> readIsoDay(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int year = 0, month = 0, day = 0;
  if (!readDigits(text.substr(0, 4), year) || !readDigits(text.substr(5, 2), month) ||
      !readDigits(text.substr(8, 2), day))
    return std::nullopt;
  return time::makeDate(year, month, day);
}

time::Instant slotInstant(time::LocalDate day, int minute, const time::Zone& zone) {
  // Minutes outside the day roll over: -30 becomes 23:30 of the previous day, and 1500 becomes
  // 01:00 of the next.
  const std::int64_t days = floorDiv(minute, kMinutesPerDay);
  const int rest = static_cast<int>(minute - days * kMinutesPerDay);
  return zone.toInstant(time::atTime(time::plusDays(day, days), rest / 60, rest % 60), time::Choose::Earliest);
}

std::int64_t wallMs(time::Instant instant, const time::Zone& zone) {
  const time::LocalDateTime t = zone.toLocal(instant);
  return time::daysSinceEpoch(t.date) * kMsPerDay + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.ms;
}

time::Instant fromWallMs(std::int64_t wall, const time::Zone& zone) {
  const std::int64_t days = floorDiv(wall, kMsPerDay);
  const std::int64_t ms = wall - days * kMsPerDay;
  // For example, a wall value of -1 gives the day before the epoch at 23:59:59.999.
  const time::LocalDateTime t{time::dateFromDaysSinceEpoch(days), static_cast<int>(ms / 3'600'000),
                              static_cast<int>(ms / 60'000 % 60), static_cast<int>(ms / 1000 % 60),
                              static_cast<int>(ms % 1000)};
  return zone.toInstant(t, time::Choose::Earliest);
}

}  // namespace morrowly::calendar
