#include <gtest/gtest.h>
#include <unicode/locid.h>

#include "core/text/unicode_text.h"

using namespace morrowly;

// Trimming cuts good text where it lies and mends broken text, so nothing invalid is
// ever stored or sent on.
TEST(UnicodeText, TrimmingKnowsUnicodeSpaceAndMendsBrokenText) {
  const struct {
    std::string text;
    std::string trimmed;
    bool blank;
  } cases[] = {
      {"  Call the dentist \t\n", "Call the dentist", false},
      {"\u3000\u00a0Late  Night\u2003", "Late  Night", false},  // inner runs stay
      {"caf\u00e9", "caf\u00e9", false},
      {" \t\u2028\u3000 ", "", true},
      {"", "", true},
      {"\xff Gym ", "\ufffd Gym", false},      // a stray byte becomes the replacement character
      {" Gym \xe3\x80", "Gym \ufffd", false},  // so does a cut-off sequence
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::trimmed(c.text), c.trimmed) << c.text;
    EXPECT_EQ(text::isBlank(c.text), c.blank) << c.text;
  }
}

TEST(UnicodeText, FoldingLowerCasesAsTheRootLocaleDoes) {
  // Every ASCII character takes the quick way, which must agree with the full case map.
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii.push_back(static_cast<char>(c));
  auto full = icu::UnicodeString::fromUTF8(ascii);
  full.toLower(icu::Locale::getRoot());
  EXPECT_EQ(text::foldName(ascii), text::toUtf8(full));

  EXPECT_EQ(text::foldName("Deep WORK"), "deep work");
  EXPECT_EQ(text::foldName("ÉCOLE Zoë"), "école zoë");
  EXPECT_EQ(text::foldName("ΣΟΦΊΑ"), "σοφία");
}
