#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace morrowly::tasks {

// Text elements trimmed, empty ones dropped, the first spelling of each lower-cased tag
// kept in order of first appearance. Nothing (absent or null) or an empty result gives
// nothing; a value that is not a list counts as an empty one.
std::optional<std::vector<std::string>> normalizeTags(const nlohmann::json& value);

// The tags left when one is taken off (matched trimmed and without regard to case),
// normalised as above.
std::optional<std::vector<std::string>> tagsWithout(const std::vector<std::string>& tags, std::string_view removed);

// Tags typed as one text: split at every comma, then normalised.
std::optional<std::vector<std::string>> parseTagList(std::string_view text);

}  // namespace morrowly::tasks
