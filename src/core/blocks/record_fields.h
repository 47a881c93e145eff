#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::blocks {

// Rules for the fields that block and category records share. Each takes any value
// (loose stored data or a caller's argument) and gives a clean value or nothing.

// Trimmed, every inner run of Unicode white space collapsed to one blank; never empty.
std::optional<std::string> normalizeBlockName(const nlohmann::json& value);

// "#" and six hexadecimal digits after trimming, lower-cased.
std::optional<std::string> normalizeHexColor(const nlohmann::json& value);

// Trimmed, non-empty, at most 64 UTF-16 code units. A cut that would split a surrogate
// pair drops the dangling half, so the result is always valid text.
std::optional<std::string> normalizeIcon(const nlohmann::json& value);

inline constexpr std::size_t kMaxIconLength = 64;

}  // namespace morrowly::blocks
