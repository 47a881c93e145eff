/*
 * Turns a category name into route text and back. categorySlug percent-encodes each UTF-8 byte
 * outside a fixed set of kept characters. parseCategorySlug undoes the escapes, then accepts the
 * result only if it is valid UTF-8 and not blank.
 */
#include "core/blocks/category_slug.h"

#include <unicode/ustring.h>

#include <vector>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

namespace {

bool keptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         std::string_view("-_.!~*'()").find(static_cast<char>(c)) != std::string_view::npos;
}

// Hex digits of either case are accepted; -1 marks any other character.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isUtf8(const std::string& bytes) {
  // UTF-16 never needs more units than UTF-8 has bytes.
  std::vector<UChar> buffer(bytes.size() + 1);
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(buffer.data(), static_cast<int32_t>(buffer.size()), &length, bytes.data(),
                static_cast<int32_t>(bytes.size()), &status);
  // A malformed byte sequence makes the conversion report an error status, which rejects the slug.
  return U_SUCCESS(status);
}

}  // namespace

std::string categorySlug(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Encoding works on bytes, so "é" (C3 A9) becomes "%C3%A9" and an inner blank becomes "%20".
  for (const unsigned char c : text::trimmed(name)) {
    if (keptAsIs(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    }
  }
  return out;
}

std::optional<std::string> parseCategorySlug(std::string_view slug) {
  std::string bytes;
  for (std::size_t i = 0; i < slug.size(); ++i) {
    // Any character other than "%" is kept literally, "+" included.
    if (slug[i] != '%') {
      bytes += slug[i];
      continue;
    }
    // Two hex digits must follow each "%", so a "%4" at the very end fails.
    if (i + 2 >= slug.size()) return std::nullopt;
    const int high = hexValue(slug[i + 1]), low = hexValue(slug[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high * 16 + low);
    i += 2;
  }
  if (!isUtf8(bytes)) return std::nullopt;
  auto name = text::trimmed(bytes);
  if (name.empty()) return std::nullopt;
  return name;
}

}  // namespace morrowly::blocks
