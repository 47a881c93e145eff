/*
 * Normalises names, keeps the first of each case-folded duplicate and sorts the survivors in the
 * user's locale.
 */
#include "core/blocks/name_choices.h"

#include <set>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

std::vector<std::string> nameChoices(const std::vector<std::string>& names, const time::UserLocale& locale) {
  std::vector<std::string> kept;
  std::set<std::string> seen;
  for (const auto& name : names) {
    auto normalized = text::normalizeNameText(name);
    // For example, "work" followed by " Work " keeps only "work", the first spelling seen.
    if (normalized && seen.insert(text::foldName(*normalized)).second) kept.push_back(std::move(*normalized));
  }
  locale.sortNames(kept);
  return kept;
}

}  // namespace morrowly::blocks
