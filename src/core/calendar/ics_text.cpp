/*
 * Turns a raw text property value into display text. unescapeText resolves escapes in a single
 * pass. cleanText then repairs invalid UTF-8 through ICU and trims the result.
 */
#include "core/calendar/ics_text.h"

#include <unicode/unistr.h>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::calendar {

std::string unescapeText(std::string_view value) {
  // A value with no backslash is copied as it is.
  if (value.find('\\') == std::string_view::npos) return std::string(value);
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // A backslash at the very end sees '\0' as its follower, so it is kept as it is.
    const char escaped = i + 1 < value.size() ? value[i + 1] : '\0';
    if (c == '\\' && (escaped == 'n' || escaped == 'N')) {
      out += '\n';
      ++i;
    } else if (c == '\\' && (escaped == ',' || escaped == ';' || escaped == '\\')) {
      out += escaped;
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string cleanText(std::string_view value) {
  std::string text = unescapeText(value);
  if (!text::isValidUtf8(text)) {
    std::string repaired;
    // ICU's UTF-8 decoding turns bad byte sequences into U+FFFD, and re-encoding gives valid
    // UTF-8.
    icu::UnicodeString::fromUTF8(text).toUTF8String(repaired);
    text = std::move(repaired);
  }
  const std::string_view kept = text::trimmedView(text);
  // Avoids a second copy when nothing was trimmed.
  if (kept.size() == text.size()) return text;
  return std::string(kept);
}

}  // namespace morrowly::calendar
