/*
 * Reads the word after "@" as a WhenValue, which is a day, a time of day or a point in time, each
 * with a label for display. parseWhen tries the fixed words first, then a time of day, an ISO
 * date, M/d/yyyy, M/d and finally the general date-time reader; the first match wins.
 * parseWhenRange splits a word at "->" or at a hyphen and reads each side through parseWhen.
 */
#include "core/composer/composer_when.h"

#include "core/composer/composer_text.h"

namespace morrowly::composer {
namespace {

using time::LocalDate;

WhenValue dateValue(LocalDate date, const ComposerEnv& env) {
  WhenValue v;
  v.sort = WhenValue::Sort::Date;
  v.date = date;
  v.label = "Date: " + dayMonthText(date, env.locale);
  return v;
}

WhenValue timeValue(tasks::TimeOfDay time, const ComposerEnv& env) {
  WhenValue v;
  v.sort = WhenValue::Sort::Time;
  v.time = time;
  v.label = "Time: " + clockText(time.hour, time.minute, env.locale);
  return v;
}

WhenValue dateTimeValue(time::Instant instant, const ComposerEnv& env) {
  WhenValue v;
  v.sort = WhenValue::Sort::DateTime;
  v.instant = instant;
  v.label = "At: " + env.locale.mediumDateTime(env.zone.toLocal(instant));
  return v;
}

// M/d/yyyy, the whole word.
std::optional<time::LocalDate> usDate(std::string_view word) {
  std::size_t pos = 0;
  int month = 0, day = 0, year = 0;
  if (!tasks::readNumber(word, pos, 1, 2, month) || pos >= word.size() || word[pos++] != '/' ||
      !tasks::readNumber(word, pos, 1, 2, day) || pos >= word.size() || word[pos++] != '/' ||
      !tasks::readNumber(word, pos, 4, 4, year) || pos != word.size())
    return std::nullopt;
  return time::makeDate(year, month, day);
}

// Whether a word that parseDateTime read names a time of day too, or only a day.
bool namesATime(std::string_view word) {
  // Any ':', 't' or 'T' followed by a digit, or an "am" or "pm" pair in any case, counts as a
  // time. So "2025-03-04T15:00" and "fri 3pm" name a time, and "mar 4" does not.
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    const bool nextIsDigit = i + 1 < word.size() && isDigit(word[i + 1]);
    if ((c == ':' || c == 't' || c == 'T') && nextIsDigit) return true;
    if (i + 1 < word.size() && (c == 'a' || c == 'A' || c == 'p' || c == 'P') &&
        (word[i + 1] == 'm' || word[i + 1] == 'M'))
      return true;
  }
  return false;
}

bool beginsWithYear(std::string_view word) {
  return word.size() >= 4 && isDigit(word[0]) && isDigit(word[1]) && isDigit(word[2]) && isDigit(word[3]);
}

// Both sides are trimmed, must be non-empty and must each read as a when value; otherwise there is
// no range.
std::optional<WhenRange> rangeOf(std::string_view left, std::string_view right, const ComposerEnv& env) {
  left = trimWhite(left);
  right = trimWhite(right);
  if (left.empty() || right.empty()) return std::nullopt;
  auto start = parseWhen(left, env);
  if (!start) return std::nullopt;
  auto end = parseWhen(right, env);
  if (!end) return std::nullopt;
  return WhenRange{std::move(*start), std::move(*end)};
}

}  // namespace

std::optional<time::LocalDate> readIsoDate(std::string_view text) {
  // The length and the hyphens at 4 and 7 are checked first. Each ++pos then both skips a hyphen
  // and confirms the number reader stopped exactly there, as in "2025-03-04".
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  std::size_t pos = 0;
  int y = 0, m = 0, d = 0;
  if (!tasks::readNumber(text, pos, 4, 4, y) || ++pos != 5 || !tasks::readNumber(text, pos, 2, 2, m) || ++pos != 8 ||
      !tasks::readNumber(text, pos, 2, 2, d))
    return std::nullopt;
  return time::makeDate(y, m, d);
}

std::optional<time::LocalDate> readMonthDay(std::string_view text, time::LocalDate from) {
  std::size_t pos = 0;
  int month = 0, day = 0;
  if (!tasks::readNumber(text, pos, 1, 2, month) || pos >= text.size() || text[pos++] != '/' ||
      !tasks::readNumber(text, pos, 1, 2, day) || pos != text.size())
    return std::nullopt;
  // Counts from `from`: with from 2025-12-20, "12/25" gives 2025-12-25 and "1/5" gives 2026-01-05.
  // A day that makeDate rejects for this year, such as 2/29 in a common year, is also tried in the
  // next year.
  const auto thisYear = time::makeDate(from.year, month, day);
  if (thisYear && *thisYear >= from) return thisYear;
  return time::makeDate(from.year + 1, month, day);
}

std::optional<WhenValue> parseWhen(std::string_view word, const ComposerEnv& env) {
  word = trimWhite(word);
  // Words longer than kMaxWhenLength are refused before any reader runs.
  if (word.empty() || word.size() > kMaxWhenLength) return std::nullopt;
  const LocalDate today = env.today();
  if (equalsNoCase(word, "today")) return dateValue(today, env);
  if (equalsNoCase(word, "tomorrow")) return dateValue(time::plusDays(today, 1), env);
  // "tonight" is a time value of 18:00, with no date.
  if (equalsNoCase(word, "tonight")) return timeValue({18, 0}, env);
  // A time of day is tried before the date readers, so a word both could read becomes a time.
  if (auto time = tasks::parseTimeOfDay(word, env.locale)) return timeValue(*time, env);
  if (auto date = readIsoDate(word)) return dateValue(*date, env);
  if (auto date = usDate(word)) return dateValue(*date, env);
  if (auto date = readMonthDay(word, today)) return dateValue(*date, env);
  // parseDateTime reads the word relative to env.now. When the word names no time, only its local
  // day in env.zone is kept.
  if (auto instant = tasks::parseDateTime(word, env.now, env.zone, env.locale)) {
    if (namesATime(word)) return dateTimeValue(*instant, env);
    return dateValue(time::localDateOf(*instant, env.zone), env);
  }
  return std::nullopt;
}

std::optional<WhenRange> parseWhenRange(std::string_view word, const ComposerEnv& env) {
  word = trimWhite(word);
  // Only one "->" is allowed. If the right side holds another "->", or either side is empty, the
  // word falls through to the hyphen split below.
  if (const auto arrow = word.find("->"); arrow != std::string_view::npos) {
    const std::string_view left = word.substr(0, arrow);
    const std::string_view right = word.substr(arrow + 2);
    if (right.find("->") == std::string_view::npos && !left.empty() && !right.empty()) return rangeOf(left, right, env);
  }
  // The upper bound allows two words of kMaxWhenLength plus one separator; the lower bound is the
  // shortest "a-b".
  if (word.size() < 3 || word.size() > 2 * kMaxWhenLength + 1) return std::nullopt;
  // A word such as "2025-03-04" that reads whole is a date, so its hyphens are not tried as split
  // points.
  if (beginsWithYear(word) && parseWhen(word, env)) return std::nullopt;
  // Tries each hyphen from left to right, skipping the first and last characters, and keeps the
  // first split where both sides read. For "9am-10am" that is the hyphen at index 3.
  for (std::size_t i = 1; i + 1 < word.size(); ++i) {
    if (word[i] != '-') continue;
    if (auto range = rangeOf(word.substr(0, i), word.substr(i + 1), env)) return range;
  }
  return std::nullopt;
}

}  // namespace morrowly::composer
