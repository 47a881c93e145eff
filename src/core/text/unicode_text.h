#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <unicode/unistr.h>

namespace morrowly::text {

// Text rules every feature shares: Unicode white space, UTF-8 checks and the
// locale-independent folding names are compared by.

// The text without Unicode white space at either end; broken UTF-8 comes back mended.
std::string trimmed(std::string_view text);
// The same cut as a view into the text; a broken sequence counts as not white space.
std::string_view trimmedView(std::string_view text);
// The same cut of text already in UTF-16.
icu::UnicodeString trimmed(const icu::UnicodeString& text);

bool isValidUtf8(std::string_view text);

// True when the text holds nothing but Unicode white space.
bool isBlank(std::string_view text);

// The locale-independent Unicode default lower-casing names are compared by.
std::string foldName(std::string_view name);

// Trimmed, every inner run of Unicode white space collapsed to one blank; never empty.
std::optional<std::string> normalizeNameText(std::string_view text);

std::string toUtf8(const icu::UnicodeString& text);

}  // namespace morrowly::text
