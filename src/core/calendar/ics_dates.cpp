/*
 * Reads iCalendar DATE and DATE-TIME values into IcsDate, marking each as a plain date, a floating
 * local time or UTC. readIcsDate first tries the whole trimmed text. If that fails, it tries only
 * what follows the last colon, so a content line such as "DTSTART:20250304" also parses. Any
 * parameters before that colon are discarded.
 */
#include "core/calendar/ics_dates.h"

namespace morrowly::calendar {
namespace {

bool readDigits(std::string_view text, std::size_t from, std::size_t count, int& out) {
  int value = 0;
  // The caller must make sure the text holds from + count characters; readDigitsForm checks the
  // sizes first.
  for (std::size_t i = from; i < from + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

std::string_view trimmedAscii(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<IcsDate> readDigitsForm(std::string_view text) {
  int year = 0, month = 0, day = 0;
  // The size check comes first, so the digit reads never run past the end.
  if (text.size() < 8 || !readDigits(text, 0, 4, year) || !readDigits(text, 4, 2, month) ||
      !readDigits(text, 6, 2, day))
    return std::nullopt;
  const auto date = time::makeDate(year, month, day);
  if (!date) return std::nullopt;
  // Exactly 8 digits is a date, taken at midnight.
  if (text.size() == 8) return IcsDate{time::atTime(*date, 0, 0), IcsDateForm::Date};
  // 15 characters is a floating local time; 16 counts only with a trailing Z or z.
  const bool utc = text.size() == 16 && (text[15] == 'Z' || text[15] == 'z');
  // Lengths 9 to 14 fail on the size test before text[8] is read.
  if ((text.size() != 15 && !utc) || (text[8] != 'T' && text[8] != 't')) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  if (!readDigits(text, 9, 2, hour) || !readDigits(text, 11, 2, minute) || !readDigits(text, 13, 2, second))
    return std::nullopt;
  // Seconds above 59 are rejected, so a leap second of 60 does not parse.
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return IcsDate{time::atTime(*date, hour, minute, second), utc ? IcsDateForm::Utc : IcsDateForm::Local};
}

}  // namespace

std::optional<IcsDate> readIcsDate(std::string_view text) {
  text = trimmedAscii(text);
  if (auto date = readDigitsForm(text)) return date;
  // The last colon is used, so only the final segment is tried.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return readDigitsForm(trimmedAscii(text.substr(colon + 1)));
}

}  // namespace morrowly::calendar
