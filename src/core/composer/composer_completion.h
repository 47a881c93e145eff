#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/composer/composer_grammar.h"
#include "core/tasks/task.h"
#include "core/time/user_locale.h"

namespace morrowly::composer {

// What the category being typed at the end of the line holds so far (cleaned), or nothing
// when no category is being typed. `parsed` is the parse of the trimmed line.
std::optional<std::string> categoryQuery(std::string_view line, const ParsedLine& parsed);

// The categories the tasks carry: trimmed, the first spelling of each kept, sorted by the
// locale without regard to case or accents.
std::vector<std::string> knownCategories(const std::vector<tasks::Task>& tasks, const time::UserLocale& locale);

inline constexpr std::size_t kMaxCategorySuggestions = 6;

// The known categories holding the query (without regard to case), at most six.
std::vector<std::string> categorySuggestions(const std::vector<std::string>& known, std::string_view query);

struct CategoryOption {
  std::string value;
  std::string label;
  bool isNew = false;  // shown with the tag "New Category"
  bool operator==(const CategoryOption&) const = default;
};

// "Use "{entry}"" first when the entry names no suggestion, then the suggestions.
std::vector<CategoryOption> categoryOptions(const std::vector<std::string>& suggestions, std::string_view entry);

// The line with the category token being typed at its end replaced by the token for
// `value` (or the token appended), followed by a blank. Nothing when `value` names nothing.
std::optional<std::string> applyCategory(std::string_view line, std::string_view value);

}  // namespace morrowly::composer
