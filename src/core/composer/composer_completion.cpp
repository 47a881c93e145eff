/*
 * Supports category completion in the composer. categoryQuery finds what follows "@@" at the end
 * of the line, and knownCategories and categorySuggestions turn the tasks' categories into a
 * filtered, sorted list. categoryOptions adds a "Use" entry for a new name. applyCategory writes
 * the choice back, using trailingTokenStart to replace the typed token instead of appending a
 * second one.
 */
#include "core/composer/composer_completion.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/blocks/category_token.h"
#include "core/blocks/record_fields.h"
#include "core/composer/composer_text.h"
#include "core/text/unicode_text.h"

namespace morrowly::composer {
namespace {

// Where the category token that ends the line begins: "@@" with a closed quoted text, or
// with non-white-space characters, up to the end. "@@" alone and a quoted token still
// open ("@@"Deep Wo") count too: they are the token being typed.
std::optional<std::size_t> trailingTokenStart(std::string_view line) {
  for (const auto& [open, close] : blocks::kQuotePairs) {
    if (!line.ends_with(close)) continue;
    const std::string_view body = line.substr(0, line.size() - close.size());
    const std::string opener = "@@" + std::string(open);
    if (open == close) {
      // No quote may stand inside, so the opening quote is the last one before the end.
      const std::size_t quote = body.rfind(open);
      // For a pair whose open and close are the same, `plan @@"Deep Work"` ends in a quote, and
      // the last quote before it opens the token. The two characters before that quote must be
      // "@@", so the token starts at the "@@".
      if (quote != std::string_view::npos && quote >= 2 && body.substr(quote - 2, 2) == "@@") return quote - 2;
      continue;
    }
    // For distinct open and close quotes, the opener is sought only after the last earlier close,
    // so a finished token further left is not taken.
    const std::size_t previousClose = body.rfind(close);
    const std::size_t from = previousClose == std::string_view::npos ? 0 : previousClose + close.size();
    if (const std::size_t at = body.find(opener, from); at != std::string_view::npos) return at;
  }
  // In the unquoted case, the last run of non-white characters is searched: "lunch @@work" gives
  // the position of "@@" inside that run.
  std::size_t runStart = line.size();
  while (runStart > 0 && !isWhite(line[runStart - 1])) --runStart;
  if (const std::size_t at = line.find("@@", runStart); at != std::string_view::npos) return at;
  // A quoted token holding a blank, such as `fix @@"Long Na`, has no "@@" in its last run. It
  // counts only while its quote is still open.
  if (const std::size_t last = line.rfind("@@"); last != std::string_view::npos) {
    const std::string_view after = dropLeadingWhite(line.substr(last + 2));
    for (const auto& [open, close] : blocks::kQuotePairs) {
      if (after.starts_with(open))
        return after.find(close, open.size()) == std::string_view::npos ? std::optional<std::size_t>(last)
                                                                        : std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> categoryQuery(std::string_view line, const ParsedLine& parsed) {
  // A line ending in white space has finished its token, so only the parser's fragment is
  // consulted.
  if (!line.empty() && !isWhite(line.back())) {
    if (const std::size_t last = line.rfind("@@"); last != std::string_view::npos) {
      const blocks::CategoryToken token = blocks::readCategoryToken(line.substr(last));
      if (!token.complete) return blocks::cleanCategoryText(token.text);
      // A complete token counts only when it reaches the very end of the line.
      if (last + token.length == line.size()) return blocks::cleanCategoryText(token.text);
    }
  }
  if (parsed.categoryFragment) return blocks::cleanCategoryText(*parsed.categoryFragment);
  return std::nullopt;
}

std::vector<std::string> knownCategories(const std::vector<tasks::Task>& tasks, const time::UserLocale& locale) {
  std::vector<std::string> names;
  std::vector<std::string> seen;
  for (const auto& task : tasks) {
    if (!task.category) continue;
    std::string name = text::trimmed(*task.category);
    if (name.empty()) continue;
    std::string key = text::foldName(name);
    // Names are de-duplicated by folded key, keeping the first spelling in list order: "Work"
    // followed by "work " yields only "Work".
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(std::move(key));
    names.push_back(std::move(name));
  }
  locale.sortNames(names);
  return names;
}

std::vector<std::string> categorySuggestions(const std::vector<std::string>& known, std::string_view query) {
  const std::string needle = text::foldName(query);
  std::vector<std::string> out;
  for (const auto& name : known) {
    // An empty query takes the first six known names in locale order.
    if (out.size() == kMaxCategorySuggestions) break;
    if (needle.empty() || text::foldName(name).find(needle) != std::string::npos) out.push_back(name);
  }
  return out;
}

std::vector<CategoryOption> categoryOptions(const std::vector<std::string>& suggestions, std::string_view entry) {
  const std::string clean = blocks::cleanCategoryText(entry);
  std::vector<CategoryOption> options;
  const std::string key = text::foldName(clean);
  const bool named = std::any_of(suggestions.begin(), suggestions.end(),
                                 [&](const std::string& s) { return text::foldName(s) == key; });
  // There is no "Use" entry when the entry is empty or already names a suggestion after folding,
  // as with "deep work" when "Deep Work" is listed.
  if (!clean.empty() && !named) options.push_back({clean, "Use \"" + clean + "\"", true});
  for (const auto& s : suggestions) options.push_back({s, s, false});
  return options;
}

std::optional<std::string> applyCategory(std::string_view line, std::string_view value) {
  const auto token = blocks::categoryToken(value);
  if (!token) return std::nullopt;
  if (const auto start = trailingTokenStart(line)) return std::string(line.substr(0, *start)) + *token + " ";
  std::string head(line);
  while (!head.empty() && isWhite(head.back())) head.pop_back();
  // With no token at the end, trailing white space is cut and the token is appended after one
  // blank; an empty line becomes just the token and a blank.
  return head.empty() ? *token + " " : head + " " + *token + " ";
}

}  // namespace morrowly::composer
