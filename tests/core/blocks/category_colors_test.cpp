/*
 * Tests the colour helpers: a colour derived from a category name, contrast text, darkening, rgba
 * text, and parsing of #rrggbb strings. Derivation first folds case and surrounding spaces, so
 * every spelling of a name shares one colour, and a blank name derives the same colour as the word
 * category.
 */
#include <gtest/gtest.h>

#include "core/blocks/category_colors.h"

using namespace morrowly::blocks;

TEST(CategoryColors, DerivedColorsComeFromTheFoldedName) {
  const struct {
    std::string name;
    std::string color;
  } cases[] = {
      {"Work", "#da322f"}, {"  WORK ", "#da322f"}, {"work", "#da322f"},
      {"", "#2f62da"},     {"   ", "#2f62da"},     {"category", "#2f62da"},
  };
  for (const auto& c : cases) EXPECT_EQ(derivedCategoryColor(c.name), c.color) << '"' << c.name << '"';
  // Every hue sector gives a well-formed colour.
  for (const char* name : {"Gym", "Fitness", "Errands", "Reading", "Café", "日本語", "\U0001F600"}) {
    const auto color = derivedCategoryColor(name);
    // Non-ASCII and multi-byte names must still produce a string that parseColor accepts.
    EXPECT_TRUE(parseColor(color)) << name << " " << color;
  }
}

TEST(CategoryColors, ContrastTintsAndDarkening) {
  // Light colours get dark text and darker ones get white.
  EXPECT_EQ(onColorFor(*parseColor("#eab308")), "#1c1917");
  EXPECT_EQ(onColorFor(*parseColor("#6366f1")), "#ffffff");
  EXPECT_EQ(onColorFor(*parseColor("#8b5cf6")), "#ffffff");

  // Darkening scales each channel, so 255 times 0.78 gives 199, hex c7; an amount of 0 or less
  // leaves the colour, and an amount above 1 gives black.
  EXPECT_EQ(darkenColor(*parseColor("#ffffff"), 0.22), "#c7c7c7");
  EXPECT_EQ(darkenColor(*parseColor("#6366f1"), 0), "#6366f1");
  EXPECT_EQ(darkenColor(*parseColor("#6366f1"), 3), "#000000");
  EXPECT_EQ(darkenColor(*parseColor("#6366f1"), -1), "#6366f1");

  const struct {
    double alpha;
    std::string text;
  } tints[] = {{0.18, "rgba(99, 102, 241, 0.18)"},
               {0.44, "rgba(99, 102, 241, 0.44)"},
               {1, "rgba(99, 102, 241, 1)"},
               {7, "rgba(99, 102, 241, 1)"},
               {-2, "rgba(99, 102, 241, 0)"}};
  // Alpha is clamped to the range 0 to 1 and printed without trailing zeros.
  for (const auto& c : tints) EXPECT_EQ(rgbaText(*parseColor("#6366f1"), c.alpha), c.text);
}

TEST(CategoryColors, OnlySixDigitColoursParse) {
  EXPECT_EQ(parseColor(" #6366F1 "), (Rgb{99, 102, 241}));
  // Three-digit, hashless, eight-digit and named colours are refused; only surrounding spaces and
  // upper-case digits are tolerated.
  for (const char* text : {"#abc", "6366f1", "#6366f1ff", "indigo", ""}) EXPECT_FALSE(parseColor(text)) << text;
}
