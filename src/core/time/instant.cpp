/*
 * Formats and reads the stored UTC text of an Instant. toIso splits the milliseconds into calendar
 * fields through fromWallMs, treating the instant as a UTC wall reading. parseIsoInstant reads
 * fields left to right with a position cursor and requires a zone designator. It then checks the
 * field ranges and shifts the UTC-equivalent wall milliseconds by the offset.
 */
#include "core/time/instant.h"

#include "core/time/local_time.h"

#include <cstdio>

namespace morrowly::time {
namespace {

// On failure pos is left unchanged, but out may hold partial digits; every caller gives up at
// once.
bool readDigits(std::string_view text, std::size_t& pos, int count, int& out) {
  if (pos + count > text.size()) return false;
  out = 0;
  for (int i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool expect(std::string_view text, std::size_t& pos, char c) {
  if (pos < text.size() && text[pos] == c) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

std::string toIso(Instant instant) {
  const LocalDateTime t = fromWallMs(instant.ms);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.date.year, t.date.month, t.date.day, t.hour,
                t.minute, t.second, t.ms);
  return buf;
}

std::optional<Instant> parseIsoInstant(std::string_view text) {
  std::size_t pos = 0;
  int y, mo, d, h, mi, s = 0, ms = 0;
  if (!readDigits(text, pos, 4, y) || !expect(text, pos, '-') || !readDigits(text, pos, 2, mo) ||
      !expect(text, pos, '-') || !readDigits(text, pos, 2, d))
    return std::nullopt;
  if (!(expect(text, pos, 'T') || expect(text, pos, 't') || expect(text, pos, ' '))) return std::nullopt;
  if (!readDigits(text, pos, 2, h) || !expect(text, pos, ':') || !readDigits(text, pos, 2, mi)) return std::nullopt;
  if (expect(text, pos, ':')) {
    if (!readDigits(text, pos, 2, s)) return std::nullopt;
    if (expect(text, pos, '.') || expect(text, pos, ',')) {
      int scale = 100, digits = 0;
      while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Each digit weighs a tenth of the one before, so ".25" gives 200 + 50 = 250; from the
        // fourth digit on scale is 0, so further digits are consumed but add nothing.
        ms += (text[pos] - '0') * scale;
        scale /= 10;
        ++pos;
        ++digits;
      }
      if (digits == 0) return std::nullopt;
    }
  }
  int offsetMinutes = 0;
  if (expect(text, pos, 'Z') || expect(text, pos, 'z')) {
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    const int sign = text[pos++] == '-' ? -1 : 1;
    int oh, om = 0;
    if (!readDigits(text, pos, 2, oh)) return std::nullopt;
    expect(text, pos, ':');
    // The colon is optional: "+05", "+05:30" and "+0530" all read, and any text left after the
    // hours must start with two minute digits.
    if (pos < text.size() && !readDigits(text, pos, 2, om)) return std::nullopt;
    if (oh > 23 || om > 59) return std::nullopt;
    // The offset is in minutes east of UTC: "+02:00" gives 120, and the result subtracts 7 200 000
    // ms, so 14:00+02:00 becomes 12:00Z.
    offsetMinutes = sign * (oh * 60 + om);
  } else {
    return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  // A second of 60 is let through for a leap second; an hour of 24 passes only as exactly
  // 24:00:00.000, as the next check requires.
  if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 24 || mi > 59 || s > 60) return std::nullopt;
  if (h == 24 && (mi != 0 || s != 0 || ms != 0)) return std::nullopt;
  // Plain arithmetic: 24:00 and a leap second's :60 roll over into the next unit.
  return Instant{wallMs(LocalDateTime{{y, mo, d}, h, mi, s, ms}) - offsetMinutes * 60'000LL};
}

}  // namespace morrowly::time
