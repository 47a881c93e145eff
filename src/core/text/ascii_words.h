#pragma once

#include <cstddef>
#include <string_view>

namespace morrowly::text {

// The character classes of typed lines (the command bar, category tokens). White space is ASCII (space, tab, line
// breaks); a word character is an ASCII letter, digit, "_", "." or "-".
inline bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
inline bool isLineBreak(char c) { return c == '\n' || c == '\r'; }
inline bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
}
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimWhite(std::string_view text);
std::string_view dropLeadingWhite(std::string_view text);
// The length of the run of word characters at the start.
std::size_t wordLength(std::string_view text);
// The length of the run of non-white-space characters at the start.
std::size_t nonWhiteLength(std::string_view text);
// True when `text` starts with `prefix`, ASCII letters compared without regard to case.
bool startsWithNoCase(std::string_view text, std::string_view prefix);
bool equalsNoCase(std::string_view a, std::string_view b);
// True at the end of the text or before white space.
inline bool endsToken(std::string_view text, std::size_t at) { return at >= text.size() || isWhite(text[at]); }

}  // namespace morrowly::text
