/*
 * Checks category completion in the composer. categoryQuery finds the @@ token still being typed
 * at the end of a parsed line, and knownCategories gathers distinct task categories.
 * categorySuggestions and categoryOptions filter those for a query, and applyCategory writes a
 * chosen name back into the line.
 */
#include "core/composer/composer_completion.h"

#include <gtest/gtest.h>

#include "composer_fixture.h"
#include "core/composer/composer_text.h"

namespace morrowly::composer {
namespace {

class ComposerCompletionTest : public testing::ComposerTest {
 protected:
  std::optional<std::string> query(std::string_view line) const {
    // categoryQuery gets both the raw line and the parse of its trimmed form.
    return categoryQuery(line, parseComposerLine(trimWhite(line), env()));
  }
};

TEST_F(ComposerCompletionTest, QueryIsTheCategoryBeingTypedAtTheEnd) {
  // An open quote yields the text typed so far, and a closed quote still counts while it ends the
  // line. Curly quotes work like straight ones, and doubled spaces collapse. A token followed by
  // other words, or a closed quote followed by a space, yields none. A tab cuts the query at the
  // text before it.
  const std::pair<const char*, std::optional<std::string>> rows[] = {
      {"Plan @@wor", "wor"},
      {"Plan @@", ""},
      {"Plan @@\"Deep Wo", "Deep Wo"},
      {"Plan @@\"Deep Work\"", "Deep Work"},
      {"Plan @@\u201CDeep  Work\u201D", "Deep Work"},
      {"@@work Plan", std::nullopt},
      {"Plan @@work ", "work"},  // the line is parsed trimmed: the token is still open
      {"Plan @@\"Deep Work\" ", std::nullopt},
      {"Plan #tag", std::nullopt},
      {"", std::nullopt},
      {"Plan @@café", "café"},
      {"Plan @@work\tmore", "work"},
  };
  for (const auto& [line, expected] : rows) EXPECT_EQ(query(line), expected) << line;
}

TEST_F(ComposerCompletionTest, KnownCategoriesSuggestionsAndOptions) {
  std::vector<tasks::Task> list(9);
  const char* names[] = {" work ", "Éco", "WORK", "alpha", "", "beta", "gamma", "delta", "epsilon"};
  for (int i = 0; i < 9; ++i)
    if (*names[i]) list[i].category = names[i];
  // Names are trimmed and blanks dropped. " work " and "WORK" give the single entry "work". The
  // order follows the locale, so "Éco" sits between delta and epsilon.
  const auto known = knownCategories(list, locale);
  EXPECT_EQ(known, (std::vector<std::string>{"alpha", "beta", "delta", "Éco", "epsilon", "gamma", "work"}));

  EXPECT_EQ(categorySuggestions(known, "").size(), kMaxCategorySuggestions);
  // Matching is a case-insensitive substring test that keeps the known order, so "TA" finds beta
  // and delta.
  EXPECT_EQ(categorySuggestions(known, "TA"), (std::vector<std::string>{"beta", "delta"}));

  // The query is trimmed and unquoted. An exact match ignoring case yields only that option.
  // Otherwise a flagged "Use" option for the typed text comes first, then the names containing it.
  // A blank query gives nothing.
  EXPECT_EQ(categoryOptions({"work"}, " \"Work\" "), (std::vector<CategoryOption>{{"work", "work", false}}));
  EXPECT_EQ(categoryOptions({"work", "homework"}, "wor"),
            (std::vector<CategoryOption>{
                {"wor", "Use \"wor\"", true}, {"work", "work", false}, {"homework", "homework", false}}));
  EXPECT_TRUE(categoryOptions({}, "  ").empty());
}

TEST_F(ComposerCompletionTest, ApplyingReplacesTheTokenBeingTypedOrAppendsOne) {
  // A trailing @@ token, even an open or closed quoted one, is replaced by @@name and a space.
  // Otherwise trailing whitespace is trimmed and the token appended, so an earlier @@work followed
  // by more words gets a second one.
  const std::pair<const char*, const char*> rows[] = {
      {"Plan @@wor", "Plan @@work "},
      {"Plan @@", "Plan @@work "},
      {"Plan @@\"Deep Wo", "Plan @@work "},
      {"Plan @@\"Deep Work\"", "Plan @@work "},
      {"Plan @@\u2018Deep Work\u2019", "Plan @@work "},
      {"Plan @@'a' and @@'b'", "Plan @@'a' and @@work "},
      {"@@a@@b", "@@work "},
      {"Plan", "Plan @@work "},
      {"Plan  \t", "Plan @@work "},
      {"Plan \"quoted\"", "Plan \"quoted\" @@work "},
      {"", "@@work "},
      {"Plan @@work More", "Plan @@work More @@work "},
  };
  for (const auto& [line, expected] : rows) EXPECT_EQ(applyCategory(line, "work"), expected) << line;
  // A name with a space is wrapped in straight double quotes, and a blank name yields nullopt.
  EXPECT_EQ(applyCategory("Plan @@de", "Deep Work"), "Plan @@\"Deep Work\" ");
  EXPECT_EQ(applyCategory("Plan", "  "), std::nullopt);
}

}  // namespace
}  // namespace morrowly::composer
