/*
 * Provides the program's clock. It is the real system time shifted by a fixed offset, and an
 * optional start instant can come from the MORROWLY_NOW environment variable, read as ISO 8601
 * with a zone or as local wall-clock time.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace morrowly::platform {
namespace {

std::int64_t realNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A wall-clock text without a zone is read in the machine's zone, as a person means it.
std::optional<time::Instant> parseLocal(const std::string& text) {
  std::tm tm{};
  int y, mo, d, h = 0, mi = 0, s = 0, consumed = 0;
  // The date is required and the time is optional. Ten characters of date alone give n == 3, and
  // the missing hour, minute and second stay 0, which is local midnight.
  const int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed);
  if (n < 3) return std::nullopt;
  // With only the date read, any further text that did not parse as a time rejects the whole
  // value.
  if (n == 3 && text.size() != 10) return std::nullopt;
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  // -1 lets mktime work out whether daylight saving time applies at that local time.
  tm.tm_isdst = -1;
  const std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  // mktime gives whole seconds, so the instant always falls on a second.
  return time::Instant{static_cast<std::int64_t>(t) * 1000};
}

}  // namespace

SystemClock::SystemClock() = default;

SystemClock::SystemClock(std::optional<time::Instant> start) {
  // The offset is fixed at construction. If the start is 5000 ms ahead of the real clock, the
  // offset is 5000, and one real second later now() reads start + 1000.
  if (start) offsetMs_ = start->ms - realNowMs();
}

time::Instant SystemClock::now() const { return time::Instant{realNowMs() + offsetMs_}; }

std::optional<time::Instant> startInstantFromEnvironment(std::string& error) {
  const char* value = std::getenv("MORROWLY_NOW");
  // When the variable is unset or empty, the result is nullopt and error is left untouched, so
  // callers can tell "not set" from "bad value" by the error.
  if (!value || !*value) return std::nullopt;
  if (auto instant = time::parseIsoInstant(value)) return instant;
  if (auto instant = parseLocal(value)) return instant;
  error = std::string("MORROWLY_NOW is not an ISO 8601 time: ") + value;
  return std::nullopt;
}

}  // namespace morrowly::platform
