#include "core/calendar/ics_text.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace morrowly::calendar {
namespace {

// The text without Unicode white space at either end; the text is valid UTF-8.
std::string_view trimmedUnicode(std::string_view text) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  int32_t begin = 0, end = length;
  while (begin < end) {
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(s, next, length, c);
    if (!u_isUWhiteSpace(c)) break;
    begin = next;
  }
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    U8_PREV(s, 0, previous, c);
    if (!u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

bool isValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned int min = 0, code = 0;
    if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000, code = c & 0x07;
    else return false;
    if (i + length > n) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace

std::string unescapeText(std::string_view value) {
  if (value.find('\\') == std::string_view::npos) return std::string(value);
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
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
  if (!isValidUtf8(text)) {
    std::string repaired;
    icu::UnicodeString::fromUTF8(text).toUTF8String(repaired);
    text = std::move(repaired);
  }
  const std::string_view kept = trimmedUnicode(text);
  if (kept.size() == text.size()) return text;
  return std::string(kept);
}

}  // namespace morrowly::calendar
