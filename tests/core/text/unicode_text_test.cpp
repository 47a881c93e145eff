#include <gtest/gtest.h>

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
