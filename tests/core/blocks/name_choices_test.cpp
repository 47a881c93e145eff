/*
 * Checks that nameChoices collapses runs of whitespace, drops blank names, and merges names that
 * differ only in letter case into their first spelling. Names that differ in accents are kept
 * apart. The result is sorted by the locale with case and accents ignored, ties keeping their
 * first order.
 */
#include <gtest/gtest.h>

#include "core/blocks/name_choices.h"

using namespace morrowly;
using namespace morrowly::blocks;

TEST(NameChoices, FirstSpellingWinsAndTheOrderIgnoresCaseAndAccents) {
  const auto locale = time::UserLocale::named("en_US");
  const struct {
    std::vector<std::string> names;
    std::vector<std::string> choices;
  } cases[] = {
      {{"Work", "evening", "Evening", "Gym", "gym"}, {"evening", "Gym", "Work"}},
      {{"Banana", "apple", "Cherry"}, {"apple", "Banana", "Cherry"}},
      // Equal at base strength but different names: both stay, in their first order.
      {{"café", "Cafe", "Bar"}, {"Bar", "café", "Cafe"}},
      {{"Cafe", "café", "Bar"}, {"Bar", "Cafe", "café"}},
      {{"  Late \t Night ", "late night", "", "   "}, {"Late Night"}},
      {{}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(nameChoices(c.names, locale), c.choices);
}
