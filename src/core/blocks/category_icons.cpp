/*
 * Looks up icon identifiers in the fixed icon table and searches it by text, always in table
 * order.
 */
#include "core/blocks/category_icons.h"

#include <string>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

const IconEntry* findIcon(std::string_view id) {
  for (const auto& entry : kIconTable) {
    // Exact comparison, case included.
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

std::vector<IconEntry> searchIcons(std::string_view query) {
  const auto needle = text::foldName(text::trimmed(query));
  std::vector<IconEntry> matches;
  for (const auto& entry : kIconTable) {
    std::string haystack = std::string(entry.label) + " " + std::string(entry.id);
    for (auto word : entry.words) haystack += " " + std::string(word);
    // An empty needle is found at position 0, so a blank query matches every entry. "fam" matches
    // both home and people through their words.
    if (text::foldName(haystack).find(needle) != std::string::npos) matches.push_back(entry);
  }
  return matches;
}

}  // namespace morrowly::blocks
