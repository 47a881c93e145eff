/*
 * Turns typed or date-time field text into an instant in the user's zone. parseDateTime trims the
 * input and tries ISO 8601 first. Next come the full slash forms, matched by the small pattern
 * engine in match. Last, the count of slashes picks a run-together form, read by twoSlashes or
 * oneSlash. Every reader here counts digits with readNumber, and parseTimeOfDay runs the same
 * engine for the time part. Each date becomes an instant through the zone's wall clock, always
 * with Choose::Earliest.
 */
#include "core/tasks/date_parse.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"
#include "core/time/iso_text.h"

namespace morrowly::tasks {
namespace {

using time::LocalDate;

// What a pattern read. The AM/PM marker, when the pattern has one, is its last part, so
// the pattern reads it as the whole rest of the text.
struct Fields {
  // All start at zero; pm is set only when the pattern has an 'a'.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0;
  std::optional<bool> pm;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The whole remaining text, folded with foldName, must equal the locale's AM or PM marker folded
// the same way: AM gives false, PM gives true, anything else gives nothing.
std::optional<bool> readMarker(std::string_view rest, const time::UserLocale& locale) {
  const std::string folded = text::foldName(rest);
  if (folded == text::foldName(locale.amMarker())) return false;
  if (folded == text::foldName(locale.pmMarker())) return true;
  return std::nullopt;
}

// Matches the whole text against a pattern of h, H, HH, mm, a, M, d, yy, yyyy and literal
// characters (the letters mean what they mean in the user's date-time fields).
std::optional<Fields> match(std::string_view pattern, std::string_view text, const time::UserLocale& locale) {
  Fields f;
  std::size_t pos = 0;
  bool twelveHour = false;
  // p moves on by the length of each run of one letter, so "yyyy" and "HH" each count as a single
  // field.
  for (std::size_t p = 0; p < pattern.size();) {
    const char letter = pattern[p];
    std::size_t run = 1;
    while (p + run < pattern.size() && pattern[p + run] == letter) ++run;
    std::size_t digits = 0;
    bool ok = true;
    switch (letter) {
      case 'h':
        // 'h' reads one or two digits whatever its run and accepts only 1..12; the change to a
        // 24-hour clock waits until the marker has been read.
        ok = readNumber(text, pos, 1, 2, f.hour) && f.hour >= 1 && f.hour <= 12;
        twelveHour = true;
        break;
      // 'H' needs at least as many digits as the run: "HH" rejects "9", while "H" takes "9" or
      // "09".
      case 'H': ok = readNumber(text, pos, run, 2, f.hour) && f.hour <= 23; break;
      // Minutes always need exactly two digits, so "9:5" fails.
      case 'm': ok = readNumber(text, pos, 2, 2, f.minute) && f.minute <= 59; break;
      // Month and day get no range check here; an impossible date such as 2/30 is left to makeDate
      // in localInstant, whose empty result gives nothing.
      case 'M': ok = readNumber(text, pos, 1, 2, f.month); break;
      case 'd': ok = readNumber(text, pos, 1, 2, f.day); break;
      case 'y':
        // "yyyy" needs four digits, while "yy" takes two to four, so "3/4/2025" also reads under
        // "yy" as 2025, with no century added.
        ok = readNumber(text, pos, run == 4 ? 4 : 2, 4, f.year, &digits);
        // Two-digit years from 61 to 99 fall in the 1900s and the rest in the 2000s: "61" gives
        // 1961, and "60" gives 2060.
        if (ok && run == 2 && digits == 2) f.year += f.year > 60 ? 1900 : 2000;
        break;
      case 'a':
        f.pm = readMarker(text.substr(pos), locale);
        ok = f.pm.has_value();
        // The marker takes the rest of the text, so nothing in a pattern may follow 'a'.
        pos = text.size();
        break;
      default:
        // Other characters are literals, matched one at a time even when repeated, hence the run
        // reset.
        run = 1;
        ok = pos < text.size() && text[pos] == letter;
        pos += ok;
    }
    if (!ok) return std::nullopt;
    p += run;
  }
  // Leftover text fails the whole match: "21:305" reads 21:30 under "H:mm" and is then rejected
  // for the trailing "5".
  if (pos != text.size()) return std::nullopt;
  // 12 % 12 is 0, so 12 AM becomes 0, 12 PM becomes 12 and 9 PM becomes 21. Only 'h' sets
  // twelveHour, and every pattern here that uses 'h' also ends in 'a'.
  if (twelveHour) f.hour = f.hour % 12 + (*f.pm ? 12 : 0);
  return f;
}

// Digits and the markers match in any case, so the lower-case second try the patterns
// are described with never finds more than the first.
std::optional<Fields> matchFirst(std::initializer_list<std::string_view> patterns, std::string_view text,
                                 const time::UserLocale& locale) {
  // Patterns are tried in the order given; the first that matches the whole text wins.
  for (const auto pattern : patterns) {
    if (auto fields = match(pattern, text, locale)) return fields;
  }
  return std::nullopt;
}

// Gives nothing when makeDate rejects the date; otherwise it takes the zone's instant for that
// local wall time.
std::optional<time::Instant> localInstant(int year, int month, int day, TimeOfDay t, const time::Zone& zone) {
  const auto date = time::makeDate(year, month, day);
  if (!date) return std::nullopt;
  return zone.toInstant(time::atTime(*date, t.hour, t.minute), time::Choose::Earliest);
}

// Reads exactly `length` digits at the start: leadingNumber("5pm", 2) gives nothing because only
// one digit is there.
std::optional<int> leadingNumber(std::string_view text, std::size_t length) {
  int value = 0;
  std::size_t pos = 0;
  if (text.size() < length || !readNumber(text.substr(0, length), pos, length, length, value)) return std::nullopt;
  return value;
}

// M/d/yyyy followed directly by a time of day: "3/4/20252:30pm".
std::optional<time::Instant> twoSlashes(std::string_view text, const time::Zone& zone, const time::UserLocale& locale) {
  std::size_t pos = 0;
  int month = 0, day = 0, year = 0;
  // Each slash must directly follow its number.
  if (!readNumber(text, pos, 1, 2, month) || pos >= text.size() || text[pos++] != '/') return std::nullopt;
  if (!readNumber(text, pos, 1, 2, day) || pos >= text.size() || text[pos++] != '/') return std::nullopt;
  // The year needs exactly four digits, and some text, the time of day, must follow it.
  if (!readNumber(text, pos, 4, 4, year) || pos >= text.size()) return std::nullopt;
  // Only coarse bounds are checked here; whether the month has that day is left to makeDate.
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const auto t = parseTimeOfDay(text.substr(pos), locale);
  if (!t) return std::nullopt;
  return localInstant(year, month, day, *t, zone);
}

// M/d followed directly by a time of day, in the coming year: "3/159pm" is 15 March 21:00.
std::optional<time::Instant> oneSlash(std::string_view text, time::Instant now, const time::Zone& zone,
                                      const time::UserLocale& locale) {
  std::size_t pos = 0;
  int month = 0;
  if (!readNumber(text, pos, 1, 2, month) || pos >= text.size() || text[pos++] != '/') return std::nullopt;
  if (month < 1 || month > 12) return std::nullopt;
  const std::string_view rest = text.substr(pos);
  const LocalDate today = time::localDateOf(now, zone);
  // A two-digit day is tried before a one-digit one. "3/19pm" reads day 19, but "pm" alone is no
  // time, so it falls back to day 1 at 9 PM.
  for (const std::size_t length : {2u, 1u}) {
    const auto day = leadingNumber(rest, length);
    // A day with nothing after it has no time to read, so that length is skipped.
    if (!day || *day < 1 || *day > 31 || rest.size() == length) continue;
    const auto t = parseTimeOfDay(rest.substr(length), locale);
    const auto date = time::makeDate(today.year, month, *day);
    if (!t || !date) continue;
    // A day already gone means the same day next year (29 February then being 28 February).
    const LocalDate when = *date < today ? time::plusMonths(*date, 12) : *date;
    return zone.toInstant(time::atTime(when, t->hour, t->minute), time::Choose::Earliest);
  }
  return std::nullopt;
}

}  // namespace

// Greedy: it takes as many digits as are there, up to max. With fewer than min, both pos and out
// stay untouched.
bool readNumber(std::string_view text, std::size_t& pos, std::size_t min, std::size_t max, int& out,
                std::size_t* count) {
  std::size_t n = 0;
  int value = 0;
  while (n < max && pos + n < text.size() && isDigit(text[pos + n])) value = value * 10 + (text[pos + n++] - '0');
  if (n < min) return false;
  pos += n;
  out = value;
  if (count) *count = n;
  return true;
}

std::optional<TimeOfDay> parseTimeOfDay(std::string_view text, const time::UserLocale& locale) {
  // "HH:mm" only admits what "H:mm" would also read, so the order of the 24-hour forms never
  // changes the result.
  const auto f = matchFirst({"h:mma", "h:mm a", "ha", "h a", "HH:mm", "H:mm"}, text, locale);
  if (!f) return std::nullopt;
  return TimeOfDay{f->hour, f->minute};
}

std::optional<time::Instant> parseDateTime(std::string_view input, time::Instant now, const time::Zone& zone,
                                           const time::UserLocale& locale) {
  // Trimmed here because parseTimeOfDay and the patterns treat a blank at either end as a failure.
  const std::string text = text::trimmed(input);
  if (text.empty()) return std::nullopt;
  // Today's local date goes to the ISO reader so that a time alone lands on today.
  if (auto iso = time::parseIso8601(text, time::localDateOf(now, zone), zone, time::Choose::Earliest)) return iso;
  // Four-digit-year forms come first, so "3/4/2025, 2:30 PM" is read as 2025 before any "yy" form
  // gets a chance at it.
  if (const auto f = matchFirst({"M/d/yyyy, h:mm a", "M/d/yyyy, h:mma", "M/d/yyyy h:mm a", "M/d/yyyy h:mma",
                                 "M/d/yy, h:mm a", "M/d/yy, h:mma", "M/d/yy h:mm a", "M/d/yy h:mma"},
                                text, locale)) {
    return localInstant(f->year, f->month, f->day, TimeOfDay{f->hour, f->minute}, zone);
  }
  // No slash, or three or more, gives nothing here.
  switch (std::count(text.begin(), text.end(), '/')) {
    case 2: return twoSlashes(text, zone, locale);
    case 1: return oneSlash(text, now, zone, locale);
    default: return std::nullopt;
  }
}

}  // namespace morrowly::tasks
