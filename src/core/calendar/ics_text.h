#pragma once

#include <string>
#include <string_view>

namespace morrowly::calendar {

// Text escapes in one left-to-right pass: \n and \N give a line break, \, \; and \\ give
// the character itself; any other backslash stays as it is. (Replacing one escape after
// another would turn an escaped backslash followed by "n" into a line break.)
std::string unescapeText(std::string_view value);

// A text property's value as the user sees it: unescaped, trimmed of Unicode white space,
// and valid UTF-8 (bytes that are not become U+FFFD, as a text decoder would make them).
std::string cleanText(std::string_view value);

}  // namespace morrowly::calendar
