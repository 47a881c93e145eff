#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace morrowly::blocks {

// The quote pairs that may enclose a category name after "@@".
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kQuotePairs{{
    {"\"", "\""},
    {"'", "'"},
    {"\u201C", "\u201D"},
    {"\u2018", "\u2019"},
}};

// A category token read from text that begins with "@@": complete, with its value and the
// length read (the white space after it included), or partial with what was typed so far.
struct CategoryToken {
  bool complete = false;
  std::string text;  // the value, or the fragment of a partial token
  std::size_t length = 0;
};

CategoryToken readCategoryToken(std::string_view text);

// Trimmed, leading and trailing runs of quote characters (" ' ` “ ” ‘ ’) removed, each run
// of white space collapsed to one blank.
std::string cleanCategoryText(std::string_view text);

// The token that names a category: @@Work, or @@"Deep Work" when the name is not one word
// (so that the line reads it back as complete). Nothing for a name that cleans to nothing.
std::optional<std::string> categoryToken(std::string_view name);

}  // namespace morrowly::blocks
