/*
 * Validates the fields shared by block and category records from loose JSON. Each function gives a
 * normalised value, or nothing for a non-string or unusable input.
 */
#include "core/blocks/record_fields.h"

#include "core/text/unicode_text.h"

#include <unicode/utf16.h>

namespace morrowly::blocks {

std::optional<std::string> normalizeBlockName(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return text::normalizeNameText(value.get_ref<const std::string&>());
}

std::optional<std::string> normalizeHexColor(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto hex = text::trimmed(value.get_ref<const std::string&>());
  // The length is checked after trimming, so " #ABCDEF " passes and becomes "#abcdef".
  if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
  std::string out = "#";
  for (std::size_t i = 1; i < hex.size(); ++i) {
    const char c = hex[i];
    if (c >= '0' && c <= '9') out += c;
    else if (c >= 'a' && c <= 'f') out += c;
    else if (c >= 'A' && c <= 'F') out += static_cast<char>(c - 'A' + 'a');
    else return std::nullopt;
  }
  return out;
}

std::optional<std::string> normalizeIcon(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  auto icon = text::trimmed(icu::UnicodeString::fromUTF8(value.get_ref<const std::string&>()));
  if (icon.isEmpty()) return std::nullopt;
  // The length counts UTF-16 code units, as ICU strings do.
  if (icon.length() > static_cast<int32_t>(kMaxIconLength)) {
    int32_t end = static_cast<int32_t>(kMaxIconLength);
    // For example, a surrogate pair at units 63 and 64 puts a lead unit at index 63, so the cut
    // falls at 63 units.
    if (U16_IS_LEAD(icon.charAt(end - 1))) --end;
    icon.truncate(end);
  }
  return text::toUtf8(icon);
}

}  // namespace morrowly::blocks
