/*
 * Reads and writes the "@@" category token of a typed line. readCategoryToken looks for a name in
 * one of the kQuotePairs, or else a single word, and reports it as complete only once it is
 * clearly finished, so text still being typed stays partial. categoryToken goes the other way: it
 * cleans a name with cleanCategoryText and quotes it when it is not one word, so that
 * readCategoryToken reads it back as complete.
 */
#include "core/blocks/category_token.h"

#include <array>
#include <utility>

#include "core/text/ascii_words.h"

namespace morrowly::blocks {
using text::endsToken;
using text::isWhite;
using text::trimWhite;
using text::wordLength;

namespace {

// Includes the backtick, which has no entry in kQuotePairs, so cleaning strips it even though
// reading never opens a quote on it.
constexpr std::array<std::string_view, 7> kQuoteChars{"\"", "'", "`", "\u201C", "\u201D", "\u2018", "\u2019"};

CategoryToken partial(std::string_view fragment) { return CategoryToken{false, std::string(fragment), 0}; }

// Complete, ending at `end` of `text`, with the white space run after it read too.
CategoryToken complete(std::string_view value, std::string_view text, std::size_t end) {
  while (end < text.size() && isWhite(text[end])) ++end;
  return CategoryToken{true, std::string(value), end};
}

std::string_view stripQuoteRuns(std::string_view text) {
  // Repeats until a pass removes nothing, so a mixed run such as “'Work'” comes off entirely.
  for (bool stripped = true; stripped;) {
    stripped = false;
    for (const auto q : kQuoteChars) {
      if (text.starts_with(q)) text.remove_prefix(q.size()), stripped = true;
      if (text.ends_with(q)) text.remove_suffix(q.size()), stripped = true;
    }
  }
  return text;
}

}  // namespace

CategoryToken readCategoryToken(std::string_view text) {
  // The "@@" is optional. White space after it is skipped, and it counts toward the token's
  // length.
  std::size_t pos = text.starts_with("@@") ? 2 : 0;
  while (pos < text.size() && isWhite(text[pos])) ++pos;
  const std::string_view rest = text.substr(pos);
  for (const auto& [open, close] : kQuotePairs) {
    if (!rest.starts_with(open)) continue;
    const std::size_t innerStart = pos + open.size();
    const std::size_t closeAt = text.find(close, innerStart);
    if (closeAt == std::string_view::npos) return partial(text.substr(innerStart));
    const std::string_view inner = text.substr(innerStart, closeAt - innerStart);
    const std::string_view value = trimWhite(inner);
    // Quotes holding only white space leave the token partial.
    if (value.empty()) return partial(inner);
    const std::size_t after = closeAt + close.size();
    if (endsToken(text, after)) return complete(value, text, after);
    // When a closing quote is followed by text that does not end the token, the token stays
    // partial.
    return partial(value);
  }
  const std::size_t n = wordLength(rest);
  if (n > 0 && endsToken(rest, n)) {
    const std::string_view word = rest.substr(0, n);
    // A word at the very end may still be growing; a blank, or a second white-space
    // character, says it is finished.
    if (n < rest.size() && (rest[n] == ' ' || (n + 1 < rest.size() && isWhite(rest[n + 1]))))
      return complete(word, text, pos + n);
    return partial(word);
  }
  return partial(rest);
}

std::string cleanCategoryText(std::string_view text) {
  const std::string_view core = stripQuoteRuns(trimWhite(text));
  std::string out;
  out.reserve(core.size());
  for (std::size_t i = 0; i < core.size(); ++i) {
    if (!isWhite(core[i])) {
      out += core[i];
    } else if (i == 0 || !isWhite(core[i - 1])) {
      out += ' ';
    }
  }
  return out;
}

std::optional<std::string> categoryToken(std::string_view name) {
  std::string clean = cleanCategoryText(name);
  if (clean.empty()) return std::nullopt;
  if (wordLength(clean) == clean.size()) return "@@" + clean;
  std::string quoted;
  // Inner double quotes are dropped so the closing quote is the only one left. For example, Deep
  // "Work" becomes @@"Deep Work".
  for (const char c : clean)
    if (c != '"') quoted += c;
  if (trimWhite(quoted).empty()) return std::nullopt;
  return "@@\"" + quoted + "\"";
}

}  // namespace morrowly::blocks
