/*
 * Scans and compares ASCII text using the character classes of the header. Trimming returns views
 * into the given text, and the run scans return lengths into it, so nothing is copied. The
 * comparisons lower-case A-Z only, so every other byte, including UTF-8 bytes, must match exactly.
 */
#include "core/text/ascii_words.h"

namespace morrowly::text {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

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

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  // The size check comes first, so substr never takes a prefix longer than the text.
  return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  // Empty against empty is equal.
  return true;
}

}  // namespace morrowly::text
