#include "core/blocks/record_fields.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace morrowly::blocks {

namespace {

icu::UnicodeString trim(const icu::UnicodeString& text) {
  int32_t begin = 0;
  int32_t end = text.length();
  while (begin < end && u_isUWhiteSpace(text.char32At(begin))) begin += U16_LENGTH(text.char32At(begin));
  while (end > begin && u_isUWhiteSpace(text.char32At(end - 1))) end -= U16_LENGTH(text.char32At(end - 1));
  return icu::UnicodeString(text, begin, end - begin);
}

icu::UnicodeString collapseSpaces(const icu::UnicodeString& text) {
  icu::UnicodeString out;
  bool inSpace = false;
  for (int32_t i = 0; i < text.length(); i += U16_LENGTH(text.char32At(i))) {
    const UChar32 c = text.char32At(i);
    if (u_isUWhiteSpace(c)) {
      if (!inSpace) out.append(UChar32{0x20});
      inSpace = true;
    } else {
      out.append(c);
      inSpace = false;
    }
  }
  return out;
}

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::optional<std::string> normalizeNameText(std::string_view text) {
  const auto cleaned = collapseSpaces(trim(icu::UnicodeString::fromUTF8(text)));
  if (cleaned.isEmpty()) return std::nullopt;
  return toUtf8(cleaned);
}

std::optional<std::string> normalizeBlockName(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return normalizeNameText(value.get_ref<const std::string&>());
}

std::string trimmed(std::string_view text) { return toUtf8(trim(icu::UnicodeString::fromUTF8(text))); }

bool isBlank(std::string_view text) { return trim(icu::UnicodeString::fromUTF8(text)).isEmpty(); }

std::string foldName(std::string_view name) {
  auto text = icu::UnicodeString::fromUTF8(name);
  text.toLower(icu::Locale::getRoot());
  return toUtf8(text);
}

std::optional<std::string> normalizeHexColor(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto text = trimmed(value.get_ref<const std::string&>());
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::string out = "#";
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') out += c;
    else if (c >= 'a' && c <= 'f') out += c;
    else if (c >= 'A' && c <= 'F') out += static_cast<char>(c - 'A' + 'a');
    else return std::nullopt;
  }
  return out;
}

std::optional<std::string> normalizeIcon(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  auto text = trim(icu::UnicodeString::fromUTF8(value.get_ref<const std::string&>()));
  if (text.isEmpty()) return std::nullopt;
  if (text.length() > static_cast<int32_t>(kMaxIconLength)) {
    int32_t end = static_cast<int32_t>(kMaxIconLength);
    if (U16_IS_LEAD(text.charAt(end - 1))) --end;
    text.truncate(end);
  }
  return toUtf8(text);
}

}  // namespace morrowly::blocks
