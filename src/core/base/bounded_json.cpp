/*
 * Guards JSON parsing against deep nesting. nestsDeeperThan counts open brackets outside strings
 * in one pass over the text. parseBoundedJson uses it to refuse too deep a text before the library
 * parser sees it, and nestingDepth measures a value already built, using an explicit stack instead
 * of recursion.
 */
#include "core/base/bounded_json.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morrowly {

bool nestsDeeperThan(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The escaped character is skipped, so \" does not end the string.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // A closer with nothing open is ignored, so depth never wraps below zero.
      --depth;
    }
  }
  return false;
}

nlohmann::json parseBoundedJson(std::string_view text) {
  if (nestsDeeperThan(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::size_t nestingDepth(const nlohmann::json& value) {
  std::size_t deepest = 0;
  std::vector<std::pair<const nlohmann::json*, std::size_t>> open{{&value, 0}};
  while (!open.empty()) {
    const auto [node, depth] = open.back();
    open.pop_back();
    // A scalar adds no level: [[1]] gives 2, and 5 gives 0.
    if (!node->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *node) open.emplace_back(&child, depth + 1);
  }
  return deepest;
}

}  // namespace morrowly
