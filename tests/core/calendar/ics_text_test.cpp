#include <gtest/gtest.h>

#include "core/calendar/ics_text.h"

namespace morrowly::calendar {
namespace {

TEST(IcsText, UnescapesInOnePass) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(Lunch\, then walk)", "Lunch, then walk"},
      {R"(a\;b)", "a;b"},
      {R"(one\ntwo\Nthree)", "one\ntwo\nthree"},
      // An escaped backslash followed by "n" is a backslash and an "n", not a line break.
      {R"(C:\\new)", R"(C:\new)"},
      {R"(\\\n)", "\\\n"},
      {R"(keep \x and a trailing \)", R"(keep \x and a trailing \)"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(unescapeText(in), out) << in;
}

TEST(IcsText, CleansTextForDisplay) {
  EXPECT_EQ(cleanText("  \\n Title \\n "), "Title");
  EXPECT_EQ(cleanText("\xC2\xA0No-break spaces\xC2\xA0"), "No-break spaces");
  EXPECT_EQ(cleanText("caf\xC3\xA9"), "caf\xC3\xA9");
  // Bytes that are not UTF-8 become U+FFFD, so the text can always be stored as JSON.
  EXPECT_EQ(cleanText("bad \xFF byte"), "bad \xEF\xBF\xBD byte");
  EXPECT_EQ(cleanText("cut \xE2\x82"), "cut \xEF\xBF\xBD");
  EXPECT_EQ(cleanText("surrogate \xED\xA0\x80!").find("\xED\xA0\x80"), std::string::npos);
  EXPECT_EQ(cleanText(" \t "), "");
}

}  // namespace
}  // namespace morrowly::calendar
