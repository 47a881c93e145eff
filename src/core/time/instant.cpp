#include "core/time/instant.h"

#include "core/time/local_time.h"

#include <cstdio>

namespace morrowly::time {
namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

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
  const std::int64_t days = floorDiv(instant.ms, 86'400'000);
  const std::int64_t msOfDay = instant.ms - days * 86'400'000;
  const LocalDate c = dateFromDaysSinceEpoch(days);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02lld:%02lld:%02lld.%03lldZ", c.year, c.month, c.day,
                static_cast<long long>(msOfDay / 3'600'000), static_cast<long long>(msOfDay / 60'000 % 60),
                static_cast<long long>(msOfDay / 1000 % 60), static_cast<long long>(msOfDay % 1000));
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
    if (pos < text.size() && !readDigits(text, pos, 2, om)) return std::nullopt;
    if (oh > 23 || om > 59) return std::nullopt;
    offsetMinutes = sign * (oh * 60 + om);
  } else {
    return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 24 || mi > 59 || s > 60)
    return std::nullopt;
  if (h == 24 && (mi != 0 || s != 0 || ms != 0)) return std::nullopt;
  const std::int64_t days = daysSinceEpoch(LocalDate{y, mo, d});
  const std::int64_t total =
      ((days * 24 + h) * 60 + mi - offsetMinutes) * 60'000 + static_cast<std::int64_t>(s) * 1000 + ms;
  return Instant{total};
}

}  // namespace morrowly::time
