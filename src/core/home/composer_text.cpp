/*
 * Text helpers for the home layer. Trimming and word measuring use the isWhite and isWordChar
 * character classes, and comparisons ignore case only for ASCII letters. The functions return
 * views into the caller's text rather than copies. The date and clock formatters join the locale's
 * names with plain numbers in fixed orders.
 */
#include "core/home/composer_text.h"

namespace morrowly::home {
namespace {

// Only 'A' to 'Z' are lowered; every other byte, including non-ASCII ones, is compared as it is.
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Returns a view into the same buffer, so it is valid only while the caller's text lives. An
// all-white input gives an empty view.
std::string_view trimWhite(std::string_view text) {
  text = dropLeadingWhite(text);
  while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view dropLeadingWhite(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isWhite(text[i])) ++i;
  return text.substr(i);
}

// Counts the leading run of word characters; it gives 0 when the first character is not one.
std::size_t wordLength(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && isWordChar(text[n])) ++n;
  return n;
}

std::size_t nonWhiteLength(std::string_view text) {
  std::size_t n = 0;
  while (n < text.size() && !isWhite(text[n])) ++n;
  return n;
}

// A prefix longer than the text gives false, and an empty prefix always matches.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// Texts of different lengths never match, even if they differ only in trailing white space.
bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::string dayMonthText(time::LocalDate date, const time::UserLocale& locale) {
  return locale.weekdayName(time::isoWeekday(date), time::NameWidth::Abbreviated) + " " + std::to_string(date.day) +
         " " + locale.monthName(date.month, time::NameWidth::Abbreviated);
}

std::string weekdayDayMonthText(time::LocalDate date, const time::UserLocale& locale) {
  return locale.weekdayName(time::isoWeekday(date), time::NameWidth::Abbreviated) + ", " + std::to_string(date.day) +
         " " + locale.monthName(date.month, time::NameWidth::Abbreviated);
}

std::string longDayText(time::LocalDate date, const time::UserLocale& locale) {
  return locale.weekdayName(time::isoWeekday(date), time::NameWidth::Wide) + ", " + std::to_string(date.day) + " " +
         locale.monthName(date.month, time::NameWidth::Abbreviated) + " " + std::to_string(date.year);
}

std::string clockText(int hour, int minute, const time::UserLocale& locale) {
  // Maps the hour to 12-hour form, so 0 gives 12 and 13 gives 1. The marker is am for hours below
  // 12, and minutes are padded to two digits.
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  const std::string mm = (minute < 10 ? "0" : "") + std::to_string(minute);
  return std::to_string(h12) + ":" + mm + " " + (hour < 12 ? locale.amMarker() : locale.pmMarker());
}

}  // namespace morrowly::home
