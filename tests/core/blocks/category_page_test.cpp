/*
 * Tests the category editing page. It covers the live preview built from typed fields, the tone of
 * page messages, the delete prompt, loading fields for a selected name, and the save and delete
 * actions. Saving checks the typed name and colour before touching the store, so a refused save
 * leaves both the stored array and the revision as they were. Deleting calls the caller's remover
 * while the record is still stored, and removes the record afterwards.
 */
#include <gtest/gtest.h>

#include "core/blocks/category_colors.h"
#include "core/blocks/category_list.h"
#include "core/blocks/category_page.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::blocks;

namespace {

class CategoryPage : public ::testing::Test {
 protected:
  // Falls back to an empty array when nothing has been stored, so size() and back() stay usable.
  json stored() { return settings.state().value("categoryConfigs", json::array()); }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
};

// One row of typed fields and the preview JSON expected for them.
struct PreviewCase {
  CategoryFields typed;
  json expected;
};

}  // namespace

TEST(CategoryPreview, FollowsTheFieldsAsTyped) {
  // A letter appears only when there is no icon, and the circle colour is the colour darkened by
  // 0.22: channel 99 becomes 77, hex 4d.
  const PreviewCase cases[] = {
      // Nothing usable yet: the placeholder name and the new-category colour.
      {{"", "#12345", ""},
       {{"name", "Category"},
        {"color", "#6366f1"},
        {"onColor", "#ffffff"},
        {"circleColor", "#4d50bc"},
        {"icon", nullptr},
        {"letter", "C"},
        {"description", "Preview of Category card"}}},
      // A light colour gets dark text; blanks around the texts do not count.
      {{"  gym ", " #EAB308 ", "   "},
       {{"name", "gym"},
        {"color", "#eab308"},
        {"onColor", "#1c1917"},
        {"circleColor", "#b78c06"},
        {"icon", nullptr},
        {"letter", "G"},
        {"description", "Preview of gym card"}}},
      {{"Gym", "#22c55e", " barbell "},
       {{"name", "Gym"},
        {"color", "#22c55e"},
        {"onColor", "#1c1917"},
        {"circleColor", "#1b9a49"},
        {"icon", "barbell"},
        {"letter", nullptr},
        {"description", "Preview of Gym card"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(categoryPreview(c.typed), c.expected) << c.typed.name;
}

TEST(CategoryPreview, TheLetterIsTheFirstWholeCharacterInUpperCase) {
  const std::pair<std::string, std::string> cases[] = {
      {"élan", "É"}, {"straße", "S"}, {"ßig", "SS"}, {"🏋️ Lifting", "🏋️"}, {"e\u0301clair", "E\u0301"},
      {"%/ops", "%"}};
  // The letter is the first whole character upper-cased, so ß becomes SS, and a combining accent
  // stays with its base letter.
  for (const auto& [name, letter] : cases) EXPECT_EQ(categoryPreview({name, "", ""})["letter"], letter) << name;
}

TEST(CategoryPageMessages, ConfirmationsArePoliteAndTheRestAlert) {
  // Confirmations get the status tone, while prompts and errors get alert.
  EXPECT_EQ(pageMessage("Category saved.").tone, "status");
  EXPECT_EQ(pageMessage("Deleted “Gym”.").tone, "status");
  EXPECT_EQ(pageMessage("Enter a category name.").tone, "alert");
  EXPECT_EQ(pageMessage("Delete “Gym” from all 3 tasks?").tone, "alert");
}

TEST(CategoryPageMessages, TheDeleteQuestionCountsTheTasks) {
  struct Case {
    std::string name;
    int count;
    CategoryDeletePrompt expected;
  };
  // The name is trimmed, the task word follows the count, a zero count drops the task clause, and
  // a blank name disarms the prompt.
  const Case cases[] = {
      {"Gym", 3, {true, {"Delete “Gym” from all 3 tasks?", "alert"}}},
      {" Gym ", 1, {true, {"Delete “Gym” from all 1 task?", "alert"}}},
      {"50% / Ops", 0, {true, {"Delete “50% / Ops”?", "alert"}}},
      {" \t ", 2, {false, {"Select a category to delete.", "alert"}}},
  };
  for (const auto& c : cases) {
    const auto prompt = categoryDeletePrompt(c.name, c.count);
    EXPECT_EQ(prompt.armed, c.expected.armed) << c.name;
    EXPECT_EQ(prompt.message, c.expected.message) << c.name;
  }
}

TEST_F(CategoryPage, FieldsLoadTheRecordElseTheDerivedColour) {
  upsertCategory(settings, {{"name", "Work"}, {"color", "#3B82F6"}, {"icon", "briefcase"}});
  // A stored record's colour comes back lower-cased, and an unstored name gets the derived colour
  // and an empty icon.
  EXPECT_EQ(categoryFields(settings, "Work"), (CategoryFields{"Work", "#3b82f6", "briefcase"}));
  EXPECT_EQ(categoryFields(settings, "gym"), (CategoryFields{"gym", derivedCategoryColor("gym"), ""}));
}

TEST_F(CategoryPage, TheSelectionHoldsOnlyWhileItIsExactlyAChoice) {
  upsertCategory(settings, {{"name", "Gym"}, {"color", "#22c55e"}});
  const std::vector<std::string> names = {"Gym", "Work"};

  // The selection holds only while it equals a choice exactly; another case, no selection, or a
  // name not in the list gives null selection and null fields.
  const json gym = categoryPageView(settings, names, "Gym");
  EXPECT_EQ(gym["choices"], json({"Gym", "Work"}));
  EXPECT_EQ(gym["selected"], "Gym");
  EXPECT_EQ(gym["fields"], json({{"name", "Gym"}, {"color", "#22c55e"}, {"icon", ""}}));
  // The blank form offers an empty name and the same colour as the placeholder preview.
  EXPECT_EQ(gym["blank"], json({{"name", ""}, {"color", "#6366f1"}, {"icon", ""}}));

  using Selection = std::optional<std::string>;
  for (const Selection& selected : {Selection("gym"), Selection(), Selection("Run")}) {
    const json view = categoryPageView(settings, names, selected);
    EXPECT_TRUE(view["selected"].is_null());
    EXPECT_TRUE(view["fields"].is_null());
  }
}

TEST_F(CategoryPage, SavingRefusesABlankNameOrABadColourAndStoresNothing) {
  upsertCategory(settings, {{"name", "Work"}, {"color", "#3b82f6"}});
  const json before = stored();
  const auto revision = settings.revision();
  // A non-breaking space counts as blank, and the colour must be # followed by exactly six hex
  // digits.
  const std::pair<CategoryFields, std::string> cases[] = {
      {{"", "#22c55e", ""}, "Enter a category name."},
      {{" \t\u00a0 ", "#22c55e", "book"}, "Enter a category name."},
      {{"Gym", "#12345", ""}, "Color must be a 6-digit hex value."},
      {{"Gym", "#abc", ""}, "Color must be a 6-digit hex value."},
      {{"Gym", "", ""}, "Color must be a 6-digit hex value."},
      {{"Gym", "#22c55g", ""}, "Color must be a 6-digit hex value."},
  };
  for (const auto& [typed, message] : cases) {
    const auto outcome = saveCategoryFromPage(settings, typed);
    // Each refusal carries the alert tone and returns neither a saved name nor fields.
    EXPECT_EQ(outcome.message, (PageMessage{message, "alert"})) << typed.name << typed.color;
    EXPECT_FALSE(outcome.savedName);
    EXPECT_FALSE(outcome.fields);
  }
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(settings.revision(), revision);
}

TEST_F(CategoryPage, SavingStoresTheRecordAndReloadsItsFields) {
  upsertCategory(settings, {{"name", "work"}, {"color", "#3b82f6"}});
  upsertCategory(settings, {{"name", "Gym"}, {"color", "#22c55e"}});

  // Another case of a stored name replaces that record, with the new spelling, at the end.
  auto outcome = saveCategoryFromPage(settings, {"  Deep   WORK ", " #F97316 ", " palette "});
  EXPECT_EQ(outcome.message, (PageMessage{"Category saved.", "status"}));
  // The saved name keeps its case but collapses inner spaces, and the colour and icon are trimmed,
  // with the colour lower-cased.
  EXPECT_EQ(outcome.savedName, "Deep WORK");
  EXPECT_EQ(outcome.fields, (CategoryFields{"Deep WORK", "#f97316", "palette"}));

  // WORK matches the stored work, which leaves the front and is stored last; the empty icon is
  // left out of the record.
  outcome = saveCategoryFromPage(settings, {"WORK", "#ec4899", ""});
  EXPECT_EQ(outcome.fields, (CategoryFields{"WORK", "#ec4899", ""}));
  EXPECT_EQ(stored(), json::parse(R"([
    {"name": "Gym", "color": "#22c55e"},
    {"name": "Deep WORK", "color": "#f97316", "icon": "palette"},
    {"name": "WORK", "color": "#ec4899"}])"));

  // Route characters are plain text in a name.
  outcome = saveCategoryFromPage(settings, {"50% / Ops", "#64748b", "📦"});
  EXPECT_EQ(outcome.savedName, "50% / Ops");
  // An emoji is accepted as the icon text.
  EXPECT_EQ(stored().back(), json({{"name", "50% / Ops"}, {"color", "#64748b"}, {"icon", "📦"}}));
}

TEST_F(CategoryPage, DeletingTakesTheNameOffTheTasksThenTheRecord) {
  upsertCategory(settings, {{"name", "Gym"}, {"color", "#22c55e"}});
  upsertCategory(settings, {{"name", "Work"}, {"color", "#3b82f6"}});
  std::vector<std::string> removed;
  const auto remover = [&](const std::string& name) {
    // The tasks lose the name before the record goes.
    EXPECT_EQ(stored().size(), 2u);
    removed.push_back(name);
  };

  // The name is trimmed for the remover and the message but keeps its typed case.
  const auto outcome = deleteCategoryFromPage(settings, "  gym  ", remover);
  EXPECT_TRUE(outcome.deleted);
  EXPECT_EQ(outcome.message, (PageMessage{"Deleted “gym”.", "status"}));
  EXPECT_EQ(removed, std::vector<std::string>{"gym"});
  EXPECT_EQ(stored(), json::parse(R"([{"name": "Work", "color": "#3b82f6"}])"));

  // A blank name reports failure with an alert and never calls the remover.
  const auto blank = deleteCategoryFromPage(settings, " ", remover);
  EXPECT_FALSE(blank.deleted);
  EXPECT_EQ(blank.message, (PageMessage{"Select a category to delete.", "alert"}));
  EXPECT_EQ(removed.size(), 1u);
}
