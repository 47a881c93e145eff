/*
 * Tests the category records kept in the settings store under categoryConfigs: which stored
 * records survive listing, the style a name resolves to, and how upsert, remove and delete change
 * the stored array. Names are compared after trimming, collapsing inner spaces and folding case.
 * Upsert puts the record last under its new spelling, and unusable input leaves the revision
 * unchanged. deleteCategory passes the trimmed name to the caller's remover while the record still
 * exists, then removes the record.
 */
#include <gtest/gtest.h>

#include "core/blocks/category_colors.h"
#include "core/blocks/category_list.h"
#include "core/blocks/category_style.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::blocks;

namespace {

class Categories : public ::testing::Test {
 protected:
  // Reads the stored array through the store's state rather than the storage item.
  json stored() { return settings.state()["categoryConfigs"]; }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
};

}  // namespace

TEST_F(Categories, RecordsNeedANameAndASixDigitColour) {
  // The short colour and the missing colour drop the first two records, and the later deep work is
  // a duplicate of Deep Work, so it goes too.
  settings.setCategoryConfigs(json::array({
      {{"name", "Short"}, {"color", "#ABC"}, {"icon", "book"}},
      {{"name", "NoColour"}, {"icon", "book"}},
      {{"name", "  Deep   Work "}, {"color", "#DA322F"}, {"icon", " briefcase "}, {"extra", true}},
      {{"name", "deep work"}, {"color", "#000000"}},
      {{"name", "Gym"}, {"color", "#22c55e"}, {"icon", ""}},
  }));
  const auto categories = listCategories(settings);
  ASSERT_EQ(categories.size(), 2u);
  // Listing normalises each record: inner spacing collapsed, colour lower-cased, icon trimmed,
  // unknown fields dropped.
  EXPECT_EQ(toJson(categories[0]), json({{"name", "Deep Work"}, {"color", "#da322f"}, {"icon", "briefcase"}}));
  // A blank icon is left out of the record.
  EXPECT_EQ(toJson(categories[1]), json({{"name", "Gym"}, {"color", "#22c55e"}}));
}

TEST_F(Categories, StyleFollowsTheRecordElseTheDerivedColour) {
  // With no record, the style uses the colour derived from the folded name and has no icon.
  const auto gym = categoryStyle(settings, "Gym");
  EXPECT_EQ(gym.color, derivedCategoryColor("gym"));
  EXPECT_FALSE(gym.icon);

  // GYM matches Gym in any case, and the colour is lower-cased when stored.
  upsertCategory(settings, {{"name", "GYM"}, {"color", "#22C55E"}, {"icon", "barbell"}});
  const auto saved = categoryStyle(settings, " gym ");
  // Every field comes from the one colour; iconBg is that colour darkened by 0.22, so green 197
  // becomes 154, hex 9a, and bg and border use alpha 0.18 and 0.44.
  EXPECT_EQ(toJson(saved), json({{"color", "#22c55e"},
                                 {"onColor", "#1c1917"},
                                 {"iconBg", "#1b9a49"},
                                 {"bg", "rgba(34, 197, 94, 0.18)"},
                                 {"text", "#22c55e"},
                                 {"border", "rgba(34, 197, 94, 0.44)"},
                                 {"accent", "#22c55e"},
                                 {"icon", "barbell"}}));

  // Null, blank and non-string names all fall back to the same fixed style.
  for (const json& none : {json(), json("  "), json(42)}) {
    const auto style = categoryStyle(settings, none);
    EXPECT_EQ(style.color, "#8b5cf6");
    EXPECT_EQ(style.onColor, "#ffffff");
  }
}

TEST_F(Categories, SavedCategoryMovesToTheEndWithItsNewSpelling) {
  saveCategories(settings,
                 json::array({{{"name", "Work"}, {"color", "#da322f"}}, {{"name", "Gym"}, {"color", "#22c55e"}}}));
  // Saving work under a new spelling replaces Work and moves it after Gym.
  upsertCategory(settings, {{"name", "work"}, {"color", "#3b82f6"}});
  EXPECT_EQ(stored(), json::array({{{"name", "Gym"}, {"color", "#22c55e"}}, {{"name", "work"}, {"color", "#3b82f6"}}}));
  EXPECT_EQ(findCategory(settings, "WORK")->color, "#3b82f6");

  const auto revision = settings.revision();
  // An unparseable colour and a blank name both leave the store unchanged.
  upsertCategory(settings, {{"name", "Bad"}, {"color", "blue"}});
  removeCategory(settings, " ");
  EXPECT_EQ(settings.revision(), revision);

  removeCategory(settings, "gym");
  EXPECT_EQ(stored(), json::array({{{"name", "work"}, {"color", "#3b82f6"}}}));
}

TEST_F(Categories, DeleteTakesTheNameOffTasksBeforeRemovingTheRecord) {
  saveCategories(settings, json::array({{{"name", "Work"}, {"color", "#da322f"}}}));
  std::vector<std::string> removedFromTasks;
  std::size_t recordsWhenCalled = 0;
  // Records how many categories exist when the remover runs, to prove the record is still present
  // at that point.
  const auto remover = [&](const std::string& name) {
    removedFromTasks.push_back(name);
    recordsWhenCalled = listCategories(settings).size();
  };
  // The remover gets the name trimmed but in its typed case.
  deleteCategory(settings, "  work ", remover);
  EXPECT_EQ(removedFromTasks, std::vector<std::string>{"work"});
  EXPECT_EQ(recordsWhenCalled, 1u);
  EXPECT_TRUE(listCategories(settings).empty());

  // An empty name neither calls the remover nor removes anything.
  deleteCategory(settings, "", remover);
  EXPECT_EQ(removedFromTasks.size(), 1u);
}

TEST(CategoryNames, SameCategoryIgnoresCaseAndSpacing) {
  EXPECT_TRUE(sameCategory(" Deep  work", "deep WORK"));
  EXPECT_FALSE(sameCategory("Work", "Works"));
  // Two blank names are never the same category, and null matches nothing.
  EXPECT_FALSE(sameCategory("", ""));
  EXPECT_FALSE(sameCategory(nullptr, "Work"));
}
