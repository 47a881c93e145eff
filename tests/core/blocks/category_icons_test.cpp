/*
 * Tests icon search over the icon table and the round trip of category names through route path
 * segments. Search matches labels, identifiers and words, and returns hits in table order.
 * categorySlug trims a name and percent-encodes it, and parseCategorySlug decodes it back,
 * refusing malformed input.
 */
#include <gtest/gtest.h>

#include "core/blocks/category_icons.h"
#include "core/blocks/category_slug.h"

using namespace morrowly::blocks;

TEST(CategoryIcons, SearchMatchesLabelIdentifierAndWordsInTableOrder) {
  const struct {
    std::string query;
    std::vector<std::string> ids;
  } cases[] = {
      {"fam", {"home", "people"}},        {"GYM", {"barbell"}}, {"zzz", {}}, {"  self care ", {"heart"}},
      {"work", {"briefcase", "barbell"}},  // Work, Workout
  };
  for (const auto& c : cases) {
    std::vector<std::string> ids;
    for (const auto& entry : searchIcons(c.query)) ids.emplace_back(entry.id);
    EXPECT_EQ(ids, c.ids) << c.query;
  }
  // A query of spaces matches every entry.
  EXPECT_EQ(searchIcons(" ").size(), kIconTable.size());
  EXPECT_EQ(findIcon("car")->label, "Travel");
  // findIcon takes an identifier; an emoji gives null.
  EXPECT_EQ(findIcon("\U0001F697"), nullptr);
}

TEST(CategorySlug, NamesRoundTripThroughRoutePaths) {
  const struct {
    std::string name;
    std::string slug;
    std::string parsed;
  } cases[] = {
      {"Work", "Work", "Work"},
      {" Deep Work ", "Deep%20Work", "Deep Work"},
      {"R&D/ops", "R%26D%2Fops", "R&D/ops"},
      {"Café", "Caf%C3%A9", "Café"},
      {"it's (ok)!~*._-", "it's%20(ok)!~*._-", "it's (ok)!~*._-"},
  };
  for (const auto& c : cases) {
    // The characters ' ( ) ! ~ * . _ - stay as they are, while spaces, & and / and non-ASCII bytes
    // are escaped.
    EXPECT_EQ(categorySlug(c.name), c.slug);
    EXPECT_EQ(parseCategorySlug(c.slug), c.parsed);
  }
  for (const char* broken : {"%", "abc%2", "%zz", "%C3", "%ED%A0%80", "%20%20", ""}) {
    // Refused: a bare or cut-off escape, non-hex digits, an incomplete or invalid UTF-8 sequence,
    // a name that decodes to blanks, and the empty string.
    EXPECT_FALSE(parseCategorySlug(broken)) << broken;
  }
  EXPECT_EQ(parseCategorySlug("caf%c3%a9"), "café");  // lower-case escapes read too
}
