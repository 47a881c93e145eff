#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morrowly::blocks {

// A category name as it appears in a route path: trimmed, then percent-encoded as a URI
// component (UTF-8 bytes, upper-case hex; letters, digits and - _ . ! ~ * ' ( ) stay).
std::string categorySlug(std::string_view name);

// The name back from route text: nothing when the encoding is broken (a stray "%", or
// bytes that are not UTF-8) or the decoded name is blank.
std::optional<std::string> parseCategorySlug(std::string_view slug);

}  // namespace morrowly::blocks
