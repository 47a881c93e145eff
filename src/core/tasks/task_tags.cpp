/*
 * Turns tag lists from stored JSON, from one typed line, or from a list with one tag removed into
 * a single normalised form. tagsWithout and parseTagList each build a JSON array and pass it to
 * normalizeTags. All three therefore share one rule set, and each gives nullopt rather than an
 * empty list.
 */
#include "core/tasks/task_tags.h"

#include <set>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {

std::optional<std::vector<std::string>> normalizeTags(const nlohmann::json& value) {
  if (value.is_null() || !value.is_array()) return std::nullopt;
  std::vector<std::string> tags;
  std::set<std::string> seen;
  for (const auto& element : value) {
    if (!element.is_string()) continue;
    auto tag = text::trimmed(element.get_ref<const std::string&>());
    // Duplicates are found by the folded name, but the trimmed original is kept, so ["Work", "
    // work "] gives ["Work"].
    if (tag.empty() || !seen.insert(text::foldName(tag)).second) continue;
    tags.push_back(std::move(tag));
  }
  // A list whose elements are all blank or not text also gives nullopt, never an empty vector.
  if (tags.empty()) return std::nullopt;
  return tags;
}

std::optional<std::vector<std::string>> tagsWithout(const std::vector<std::string>& tags, std::string_view removed) {
  const std::string key = text::foldName(text::trimmed(removed));
  nlohmann::json kept = nlohmann::json::array();
  for (const auto& tag : tags)
    if (text::foldName(text::trimmed(tag)) != key) kept.push_back(tag);
  return normalizeTags(kept);
}

std::optional<std::vector<std::string>> parseTagList(std::string_view text) {
  nlohmann::json pieces = nlohmann::json::array();
  std::size_t start = 0;
  while (true) {
    const auto comma = text.find(',', start);
    // At the last piece comma is npos, which as a length takes the rest of the text; "a,,b," gives
    // "a", "", "b", "", and normalising then drops the empties.
    pieces.push_back(std::string(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return normalizeTags(pieces);
}

}  // namespace morrowly::tasks
