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
// The same rule for text already in hand.
std::optional<std::string> normalizeNameText(std::string_view text);

// The text without Unicode white space at either end; broken UTF-8 comes back mended.
std::string trimmed(std::string_view text);
// The same cut as a view into the text; a broken sequence counts as not white space.
std::string_view trimmedView(std::string_view text);

bool isValidUtf8(std::string_view text);

// True when the text holds nothing but Unicode white space.
bool isBlank(std::string_view text);

// The locale-independent Unicode default lower-casing names are compared by.
std::string foldName(std::string_view name);

// "#" and six hexadecimal digits after trimming, lower-cased.
std::optional<std::string> normalizeHexColor(const nlohmann::json& value);

// Trimmed, non-empty, at most 64 UTF-16 code units. A cut that would split a surrogate
// pair drops the dangling half, so the result is always valid text.
std::optional<std::string> normalizeIcon(const nlohmann::json& value);

inline constexpr std::size_t kMaxIconLength = 64;

}  // namespace morrowly::blocks
