/*
 * Implements the shared text rules on top of ICU, where white space is whatever u_isUWhiteSpace
 * accepts and names fold by root-locale lower-casing. Valid UTF-8 is trimmed as bytes through
 * trimmedView. Broken UTF-8 goes to UTF-16 via fromUTF8, which replaces bad sequences, and then
 * back to UTF-8. normalizeNameText always takes the UTF-16 path so it can collapse inner runs.
 * foldName skips ICU entirely for pure ASCII.
 */
#include "core/text/unicode_text.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace morrowly::text {

namespace {

icu::UnicodeString collapseSpaces(const icu::UnicodeString& text) {
  icu::UnicodeString out;
  bool inSpace = false;
  // The step is the UTF-16 length of the code point at i, so a surrogate pair is read and appended
  // as one character.
  for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
    const UChar32 c = text.char32At(i);
    if (u_isUWhiteSpace(c)) {
      // Only the first white character of a run emits a blank, and the input is already trimmed,
      // so no blank can land at either end.
      if (!inSpace) out.append(UChar32{0x20});
      inSpace = true;
    } else {
      out.append(c);
      inSpace = false;
    }
  }
  return out;
}

}  // namespace

icu::UnicodeString trimmed(const icu::UnicodeString& text) {
  int32_t begin = 0;
  int32_t end = text.length();
  while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin += U16_LENGTH(text.char32At(begin));
  while (end > begin && u_isUWhiteSpace(text.char32At(end - 1))) end -= U16_LENGTH(text.char32At(end - 1));
  // Both loops step over whole code points; char32At(end - 1) on a trailing surrogate gives the
  // full pair, so a pair is never split.
  return icu::UnicodeString(text, begin, end - begin);
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::optional<std::string> normalizeNameText(std::string_view text) {
  const auto cleaned = collapseSpaces(trimmed(icu::UnicodeString::fromUTF8(text)));
  if (cleaned.isEmpty()) return std::nullopt;
  return toUtf8(cleaned);
}

std::string_view trimmedView(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::int32_t begin = 0, end = length;
  while (begin < end) {
    std::int32_t next = begin;
    UChar32 c;
    // U8_NEXT yields a negative value for a malformed sequence, which u_isUWhiteSpace rejects, so
    // the scan stops at broken bytes.
    U8_NEXT(s, next, length, c);
    if (!u_isUWhiteSpace(c)) break;
    begin = next;
  }
  while (end > begin) {
    std::int32_t previous = end;
    UChar32 c;
    // U8_PREV moves previous back over one whole sequence and never below 0, so end always lands
    // on a sequence boundary.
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
    // Lead bytes C0 and C1 are rejected because they can only encode overlong forms, and F5 and
    // above are rejected because they would start code points beyond U+10FFFF.
    if (c >= 0xC2 && c <= 0xDF) length = 2, min = 0x80, code = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) length = 3, min = 0x800, code = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) length = 4, min = 0x10000, code = c & 0x07;
    else return false;
    if (i + length > n) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    // This catches overlong forms the lead byte allows (E0 80 80 decodes to 0, below 0x800),
    // values above U+10FFFF that F4 can reach, and UTF-16 surrogates.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string trimmed(std::string_view text) {
  // Broken UTF-8 takes the long way, which mends it; good text is cut where it lies.
  if (!isValidUtf8(text)) return toUtf8(trimmed(icu::UnicodeString::fromUTF8(text)));
  return std::string(trimmedView(text));
}

bool isBlank(std::string_view text) { return trimmedView(text).empty(); }

std::string foldName(std::string_view name) {
  // Most names are ASCII, where lower-casing is A-Z alone; the lists fold a name per task.
  if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string out(name);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  auto text = icu::UnicodeString::fromUTF8(name);
  text.toLower(icu::Locale::getRoot());
  return toUtf8(text);
}

}  // namespace morrowly::text
