#include "core/time/zone.h"

#include <cstdio>
#include <limits>

#include <unicode/basictz.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>
#include <unicode/unistr.h>

namespace morrowly::time {
namespace {

std::unique_ptr<icu::GregorianCalendar> calendarFor(const icu::TimeZone& zone) {
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(zone, icu::Locale::getRoot(), status);
  // Proleptic Gregorian everywhere, like the stored ISO text.
  calendar->setGregorianChange(-1e300, status);
  calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
  // A failure here leaves getTime failing too, and toInstant falls back to plain offsets.
  return calendar;
}

}  // namespace

Zone::Zone(std::unique_ptr<icu::TimeZone> zone) : zone_(std::move(zone)), calendar_(calendarFor(*zone_)) {}

Zone Zone::local() { return Zone(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())); }

Zone Zone::named(std::string_view ianaName) {
  const auto name = icu::UnicodeString::fromUTF8(
      icu::StringPiece(ianaName.data(), static_cast<int32_t>(ianaName.size())));
  // createTimeZone gives the "Etc/Unknown" zone (UTC rules) for a name it does not know.
  return Zone(std::unique_ptr<icu::TimeZone>(icu::TimeZone::createTimeZone(name)));
}

Zone::Zone(const Zone& other) : Zone(std::unique_ptr<icu::TimeZone>(other.zone_->clone())) {}
Zone& Zone::operator=(const Zone& other) {
  if (this != &other) *this = Zone(other);
  return *this;
}
Zone::Zone(Zone&&) noexcept = default;
Zone& Zone::operator=(Zone&&) noexcept = default;
Zone::~Zone() = default;

// Whole milliseconds: historic local mean times have offsets with seconds (-4:56:02).
const Zone::OffsetSpan* Zone::spanAt(std::int64_t ms) const {
  for (const auto& span : spans_)
    if (ms >= span.from && ms < span.to) return &span;
  return nullptr;
}

std::int64_t Zone::offsetMsAt(Instant instant) const {
  if (const auto* span = spanAt(instant.ms)) return span->offsetMs;
  UErrorCode status = U_ZERO_ERROR;
  int32_t raw = 0, dst = 0;
  zone_->getOffset(static_cast<UDate>(instant.ms), false, raw, dst, status);
  if (U_FAILURE(status)) return 0;
  const std::int64_t offset = static_cast<std::int64_t>(raw) + dst;
  if (const auto* rules = dynamic_cast<const icu::BasicTimeZone*>(zone_.get())) {
    icu::TimeZoneTransition transition;
    OffsetSpan span{std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), offset};
    if (rules->getPreviousTransition(static_cast<UDate>(instant.ms), true, transition))
      span.from = static_cast<std::int64_t>(transition.getTime());
    if (rules->getNextTransition(static_cast<UDate>(instant.ms), false, transition))
      span.to = static_cast<std::int64_t>(transition.getTime());
    if (instant.ms >= span.from && instant.ms < span.to) spans_[nextSpan_++ % spans_.size()] = span;
  }
  return offset;
}

int Zone::offsetMinutesAt(Instant instant) const { return static_cast<int>(offsetMsAt(instant) / 60'000); }

LocalDateTime Zone::toLocal(Instant instant) const { return fromWallMs(instant.ms + offsetMsAt(instant)); }

Instant Zone::toInstant(const LocalDateTime& local, Choose choose) const {
  const std::int64_t wall = wallMs(local);
  // A wall time well inside a known span (a day from either end, more than any change of
  // the clocks) names exactly one instant.
  constexpr std::int64_t kDayMs = 86'400'000;
  for (const auto& span : spans_) {
    const std::int64_t candidate = wall - span.offsetMs;
    if (span.from < span.to && candidate - kDayMs >= span.from && candidate + kDayMs < span.to)
      return Instant{candidate};
  }
  // Then ask the zone for the offset at that wall time. It is right whenever the wall time
  // exists (a repeated one picks its pass); a skipped one fails the round trip and goes to
  // the calendar, which moves it to the first valid instant.
  if (const auto* rules = dynamic_cast<const icu::BasicTimeZone*>(zone_.get())) {
    const auto pass = choose == Choose::Earliest ? UCAL_TZ_LOCAL_FORMER : UCAL_TZ_LOCAL_LATTER;
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0, dst = 0;
    rules->getOffsetFromLocal(static_cast<UDate>(wall), UCAL_TZ_LOCAL_FORMER, pass, raw, dst, status);
    const Instant guess{wall - raw - dst};
    if (U_SUCCESS(status) && offsetMsAt(guess) == raw + dst) return guess;
  }
  calendar_->clear();
  calendar_->setRepeatedWallTimeOption(choose == Choose::Earliest ? UCAL_WALLTIME_FIRST : UCAL_WALLTIME_LAST);
  calendar_->set(local.date.year, local.date.month - 1, local.date.day, local.hour, local.minute, local.second);
  calendar_->set(UCAL_MILLISECOND, local.ms);
  UErrorCode status = U_ZERO_ERROR;
  const UDate ms = calendar_->getTime(status);
  if (U_SUCCESS(status)) return Instant{static_cast<std::int64_t>(ms)};
  // Out of ICU's range: fall back to the offset of the nearest instant it can name.
  return Instant{wall - offsetMsAt(Instant{wall})};
}

int minuteOfDay(Instant instant, const Zone& zone) { return minuteOfDay(zone.toLocal(instant)); }

int isoWeekdayOf(Instant instant, const Zone& zone) { return isoWeekday(localDateOf(instant, zone)); }

bool isSameLocalDay(Instant a, Instant b, const Zone& zone) { return localDateOf(a, zone) == localDateOf(b, zone); }

Instant startOfDay(LocalDate date, const Zone& zone) { return zone.toInstant(atTime(date, 0, 0), Choose::Earliest); }

Instant startOfDay(Instant instant, const Zone& zone) { return startOfDay(localDateOf(instant, zone), zone); }

Instant startOfWeek(Instant instant, const Zone& zone) {
  return startOfDay(mondayOf(localDateOf(instant, zone)), zone);
}

Instant addDays(Instant instant, std::int64_t days, const Zone& zone, Choose choose) {
  LocalDateTime local = zone.toLocal(instant);
  local.date = plusDays(local.date, days);
  return zone.toInstant(local, choose);
}

Instant addWeeks(Instant instant, std::int64_t weeks, const Zone& zone, Choose choose) {
  return addDays(instant, weeks * 7, zone, choose);
}

Instant addMonths(Instant instant, std::int64_t months, const Zone& zone, Choose choose) {
  LocalDateTime local = zone.toLocal(instant);
  local.date = plusMonths(local.date, months);
  return zone.toInstant(local, choose);
}

std::string toIsoWithOffset(Instant instant, const Zone& zone) {
  const LocalDateTime t = zone.toLocal(instant);
  const int offset = zone.offsetMinutesAt(instant);
  const int magnitude = offset < 0 ? -offset : offset;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03d%c%02d:%02d", t.date.year, t.date.month, t.date.day,
                t.hour, t.minute, t.second, t.ms, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return buf;
}

}  // namespace morrowly::time
