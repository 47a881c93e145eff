/*
 * Tests reading and writing @@ category tokens in composer text. readCategoryToken reports whether
 * a token is complete and gives its value, or the fragment still being typed. When the token is
 * complete it also gives how many characters the token spans, so the text after it can be taken.
 * categoryToken writes a name back as a token, quoting it when needed, and every written token
 * must read back as complete.
 */
#include "core/blocks/category_token.h"

#include <gtest/gtest.h>

namespace morrowly::blocks {
namespace {

// One composer text and the token reading expected from it.
struct TokenRow {
  const char* text;
  bool complete;
  const char* value;      // the value, or the fragment of a partial token
  const char* remaining;  // complete tokens only
};

TEST(ComposerCategoryTest, ReadsCategoryTokens) {
  // A bare word completes only when a separator follows as shown, and a non-ASCII letter leaves it
  // incomplete with the rest as the fragment. Quoted names accept straight or curly quotes and are
  // trimmed inside. A curly opening quote closes only at its curly partner. Missing closing
  // quotes, blank quoted text and a letter right after the closing quote all leave the token
  // incomplete.
  const TokenRow rows[] = {
      {"@@work Plan", true, "work", "Plan"},
      {"@@work ", true, "work", ""},
      {"@@  work  Plan", true, "work", "Plan"},
      {"@@work\t\tPlan", true, "work", "Plan"},
      {"@@work\tPlan", false, "work", ""},
      {"@@work", false, "work", ""},
      {"@@work\t", false, "work", ""},
      {"@@café Plan", false, "café Plan", ""},
      {"@@", false, "", ""},
      {"@@   ", false, "", ""},
      {"@@\"Deep Work\" Plan", true, "Deep Work", "Plan"},
      {"@@\" Deep Work \"", true, "Deep Work", ""},
      {"@@'Deep Work'\nnext", true, "Deep Work", "next"},
      {"@@\u201CDeep Work\u201D Plan", true, "Deep Work", "Plan"},
      {"@@\u2018Deep Work\u2019", true, "Deep Work", ""},
      {"@@\u201CDeep \"Work\u201D x", true, "Deep \"Work", "x"},
      {"@@\"Deep Wo", false, "Deep Wo", ""},
      {"@@\"  \" x", false, "  ", ""},
      {"@@\"\"", false, "", ""},
      {"@@\"Deep Work\"s x", false, "Deep Work", ""},
      {"@@\"Deep\u201D x", false, "Deep\u201D x", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    const std::string_view text = row.text;
    const CategoryToken token = readCategoryToken(text);
    EXPECT_EQ(token.complete, row.complete);
    EXPECT_EQ(token.text, row.value);
    if (row.complete) {
      // The remaining text starts after token.length, with the separating whitespace already
      // consumed.
      EXPECT_EQ(text.substr(token.length), row.remaining);
    }
  }
}

TEST(ComposerCategoryTest, CleansTextAndWritesTokensThatReadBack) {
  // Cleaning strips quotes and backticks from the ends and collapses inner whitespace, but keeps
  // an inner apostrophe.
  EXPECT_EQ(cleanCategoryText("  \"'Deep \t\n Work`\u201D  "), "Deep Work");
  EXPECT_EQ(cleanCategoryText("\u2018\u2019"), "");
  EXPECT_EQ(cleanCategoryText("Bob's"), "Bob's");

  // Plain ASCII words are written bare; a space, a non-ASCII letter or an apostrophe forces
  // quotes, and double quotes are removed from the name first.
  const std::pair<const char*, const char*> rows[] = {
      {"work", "@@work"},
      {"  Deep   Work ", "@@\"Deep Work\""},
      {"\"Deep \"Work\"\"", "@@\"Deep Work\""},
      {"café", "@@\"café\""},
      {"Bob's", "@@\"Bob's\""},
      {"a\"b", "@@\"ab\""},
  };
  for (const auto& [name, expected] : rows) {
    SCOPED_TRACE(name);
    const auto token = categoryToken(name);
    ASSERT_TRUE(token);
    EXPECT_EQ(*token, expected);
    const CategoryToken back = readCategoryToken(*token + " x");
    EXPECT_TRUE(back.complete);
  }
  // A name that cleans to nothing has no token.
  EXPECT_EQ(categoryToken("  \"\" "), std::nullopt);
}

}  // namespace
}  // namespace morrowly::blocks
