/*
 * Checks the category overview screen built from settings and tasks. Rows merge saved category
 * configs with the categories tasks use, case-insensitively, and each row carries English count
 * text. Adding a category cleans the name, saves a derived colour only for a name with no record,
 * and returns a status plus a path to open. Deletion prompts and messages are checked separately.
 */
#include "core/tasks/category_overview.h"

#include <gtest/gtest.h>

#include "core/blocks/category_colors.h"
#include "core/blocks/category_list.h"
#include "support/fakes.h"
#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using nlohmann::json;
using testing::makeTask;

// Each test gets fresh fake services and a settings store over them, so saved configs don't carry
// between tests.
class CategoryOverviewScreen : public ::testing::Test {
 protected:
  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
};

TEST_F(CategoryOverviewScreen, RowsCountOwnTasksAndMarkUnstyledNames) {
  // One saved config named Work; the tasks below use other casings.
  settings.setCategoryConfigs(json::array({{{"name", "Work"}, {"color", "#2563eb"}}}));
  // gym and Gym fold into one row, work joins the saved Work, and the Ics task makes no row of its
  // own.
  const std::vector<Task> tasks{
      makeTask("a", [](Task& t) { t.category = "gym"; }),
      makeTask("b", [](Task& t) { t.category = "Gym"; }),
      makeTask("c", [](Task& t) { t.category = "work"; }),
      makeTask("d",
               [](Task& t) {
                 t.category = "Imported";
                 t.kind = Kind::Ics;
               }),
  };
  const auto overview = categoryOverview(settings, tasks, testing::english());
  EXPECT_EQ(overview.countText, "2 categories");
  ASSERT_EQ(overview.rows.size(), 2u);
  EXPECT_EQ(overview.rows[0].name, "gym");
  // The row keeps the first-seen spelling, and a name with no saved config says so after its
  // count.
  EXPECT_EQ(overview.rows[0].countText, "2 tasks · default style");
  EXPECT_EQ(overview.rows[1].name, "Work");
  // One task takes the singular; a saved row carries no style note and is marked configured.
  EXPECT_EQ(overview.rows[1].countText, "1 task");
  EXPECT_TRUE(overview.rows[1].configured);

  // With no tasks, the saved config alone still makes a row.
  EXPECT_EQ(categoryOverview(settings, {}, testing::english()).countText, "1 category");
}

TEST_F(CategoryOverviewScreen, AddingSavesTheDerivedColourOnceAndHintsAtTheToken) {
  // Outer spaces are trimmed and inner runs collapse to one. A name with a space is quoted in the
  // token hint and percent-encoded in the path.
  const auto added = addCategoryFromOverview(settings, "  Home   Office ");
  EXPECT_EQ(added.status.text,
            "Category “Home Office” ready. Assign it to tasks with @@\"Home Office\" or the task form.");
  EXPECT_EQ(added.status.tone, "success");
  EXPECT_EQ(added.path, "/tasks/categories/Home%20Office");
  const auto saved = blocks::findCategory(settings, "home office");
  ASSERT_TRUE(saved);
  // The lookup ignores case, and the saved colour is the one derived from the cleaned name.
  EXPECT_EQ(saved->color, blocks::derivedCategoryColor("Home Office"));

  // An existing record keeps its colour.
  settings.setCategoryConfigs(json::array({{{"name", "Gym"}, {"color", "#000000"}}}));
  // A name that already has a record, in any casing, keeps that colour and adds no second record.
  // The hint uses the typed text, which needs no quotes.
  EXPECT_EQ(addCategoryFromOverview(settings, "gym").status.text,
            "Category “gym” ready. Assign it to tasks with @@gym or the task form.");
  EXPECT_EQ(blocks::listCategories(settings).size(), 1u);
  EXPECT_EQ(blocks::findCategory(settings, "Gym")->color, "#000000");

  // Blank input gives an error status and no path.
  const auto blank = addCategoryFromOverview(settings, "   ");
  EXPECT_EQ(blank.status.text, "Enter a category name.");
  EXPECT_EQ(blank.status.tone, "error");
  EXPECT_FALSE(blank.path);
}

TEST(CategoryDeletionTexts, AskWithTheNumberOfTasks) {
  EXPECT_EQ(deleteCategoryPrompt("Gym", 1).text,
            "Delete “Gym”? This removes the category from 1 task and deletes its style.");
  EXPECT_EQ(deleteCategoryPrompt("Gym", 3).text,
            "Delete “Gym”? This removes the category from 3 tasks and deletes its style.");
  // With no tasks using it, the prompt mentions only the saved style.
  EXPECT_EQ(deleteCategoryPrompt("Gym", 0).text, "Delete “Gym”? This removes its saved style.");
  EXPECT_EQ(deletedCategoryMessage("Gym").text, "Deleted “Gym”.");
}

}  // namespace
}  // namespace morrowly::tasks
