#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly {

// How deeply outside JSON may nest. Copying, comparing or printing a value recurses once per
// level, so text from storage, the network or the face deeper than this is refused before it
// becomes a value; no document of this program comes near it.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Whether the text opens more than `limit` arrays or objects inside one another (brackets
// inside strings do not count). Cheap: one pass over the bytes, nothing built.
bool nestsDeeperThan(std::string_view text, std::size_t limit = kMaxJsonDepth);

// Parses outside text: a discarded value when it is not JSON or nests deeper than
// kMaxJsonDepth, so callers that already refuse invalid JSON refuse both.
nlohmann::json parseBoundedJson(std::string_view text);

// How many arrays and objects nest in a value (0 for a scalar), counted without recursion.
std::size_t nestingDepth(const nlohmann::json& value);

}  // namespace morrowly
