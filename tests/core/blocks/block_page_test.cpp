/*
 * Tests the block page view, the block editor and the save and delete actions built on the block
 * list. The fixture keeps an in-memory task list beside the settings store. view() gathers the
 * configured block names and every task's block name, runs them through nameChoices with the fake
 * locale, and asks blockPageView for one minute of the day. card() picks one card by exact name,
 * and listed() reads back the stored order. Together they let tests check cards, dial, legend and
 * editor defaults against what was saved.
 */
#include <gtest/gtest.h>

#include "core/blocks/block_list.h"
#include "core/blocks/block_page.h"
#include "core/blocks/name_choices.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::blocks;

namespace {

// Same minimal stored record as in the list tests, with no colour or icon.
json block(const std::string& name, int start, int end) {
  return {{"name", name}, {"startMinutes", start}, {"endMinutes", end}};
}

// Mirrors the editor form the page submits: times are HH:MM text, and editedName defaults to null.
json form(std::string mode, std::string name, std::string start, std::string end, std::string color = "",
          std::string icon = "", json editedName = nullptr) {
  return {{"mode", mode}, {"editedName", editedName}, {"name", name}, {"start", start},
          {"end", end},   {"color", color},           {"icon", icon}};
}

class BlockPage : public ::testing::Test {
 protected:
  // The page as the bridge asks for it: configured names and the tasks' names, sorted.
  json view(int minute = 600) {
    std::vector<std::string> names;
    for (const auto& b : listBlocks(settings)) names.push_back(b.name);
    for (const auto& t : tasks)
      if (t.block) names.push_back(*t.block);
    // The default minute of 600 lies inside Morning and Work in these tests; the active block and
    // the card badge depend on it.
    return blockPageView(settings, nameChoices(names, fake.locale), tasks, minute);
  }

  json card(const std::string& name) {
    const json page = view();
    for (const auto& c : page["cards"])
      if (c["name"] == name) return c;
    return nullptr;
  }

  void addTask(std::string title, std::optional<std::string> blockName, bool done = false) {
    // Ids count from one in insertion order, so the first task added is id-1; the delete test
    // relies on this.
    tasks.push_back({"id-" + std::to_string(tasks.size() + 1), std::move(title), std::move(blockName), done});
  }

  std::vector<std::string> listed() {
    std::vector<std::string> out;
    for (const auto& b : listBlocks(settings)) out.push_back(b.name);
    return out;
  }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  std::vector<BlockTask> tasks;
};

}  // namespace

TEST_F(BlockPage, NothingAtAllShowsTheEmptyCardAndNoDial) {
  const json page = view();
  EXPECT_TRUE(page["dial"].is_null());
  EXPECT_TRUE(page["cards"].empty());
  EXPECT_TRUE(page["activeBlock"].is_null());
  EXPECT_EQ(page["empty"]["title"], "No blocks yet");
  EXPECT_EQ(page["empty"]["text"], "Create your own block with custom timing to start segmenting your day.");
  EXPECT_EQ(page["empty"]["suggestions"],
            "Suggested names: Early Morning, Morning, Afternoon, Evening, Late Night, Work, School, Home, Fitness, "
            "Errands.");
}

TEST_F(BlockPage, ANameOnlyTasksCarryGetsACardWithTheDefaultRangeAndSavingItMakesTheBlock) {
  // Two tasks name one block with different case and spacing; the test expects a single card named
  // by the trimmed first spelling.
  addTask("Squats", " gym ");
  addTask("Rows", "Gym", true);
  json page = view();
  EXPECT_TRUE(page["dial"].is_null());
  EXPECT_TRUE(page["empty"].is_null());
  ASSERT_EQ(page["cards"].size(), 1u);
  const json gym = page["cards"][0];
  EXPECT_EQ(gym["name"], "gym");
  // There is no stored record yet, so the card is not a saved block, shows no badge and takes the
  // default 08:00 to 12:00 range.
  EXPECT_FALSE(gym["hasRecord"]);
  EXPECT_FALSE(gym["badge"]);
  EXPECT_EQ(gym["rangeText"], "08:00 - 12:00");
  // The count includes the done task, while the description lists only the open one.
  EXPECT_EQ(gym["countText"], "2 tasks");
  EXPECT_EQ(gym["description"], "Squats");

  // The editor for an unsaved name fills in the same default range.
  const json editor = blockEditorView(settings, "gym");
  EXPECT_EQ(editor["start"], "08:00");
  EXPECT_EQ(editor["end"], "12:00");
  EXPECT_EQ(editor["color"], "#ee6c2b");  // where it will stand once saved: first
  // In edit mode the form's name is ignored and the record is saved under editedName, which is why
  // the dial then shows gym.
  ASSERT_TRUE(saveFromEditor(
      settings, form("edit", "ignored", editor["start"], editor["end"], editor["color"], "", editor["editedName"])));
  page = view();
  // Only once a record exists does the page draw a dial.
  ASSERT_FALSE(page["dial"].is_null());
  EXPECT_EQ(page["dial"]["arcs"][0]["name"], "gym");
  EXPECT_EQ(page["cards"][0]["color"], "#ee6c2b");
}

TEST_F(BlockPage, CardsCountAndDescribeTheirTasks) {
  // Quiet has no tasks, and Reading exists only as a task's block name.
  saveBlocks(settings, json::array({block("Morning", 360, 720), block("Evening", 1080, 1320), block("Quiet", 0, 60)}));
  for (const char* title : {"One", "Two", "Three", "Four", "Five"}) addTask(title, "Morning");
  addTask("Done already", "evening", true);
  addTask("Read", "Reading");

  // Only the first three of Morning's five open titles appear, joined by bullets; a block whose
  // tasks are all done says so, and a block with no tasks has a null description.
  const std::vector<std::pair<std::string, json>> rows = {
      {"Morning", {{"countText", "5 tasks"}, {"description", "One • Two • Three"}}},
      {"Evening", {{"countText", "1 task"}, {"description", "All tasks in this block are complete."}}},
      {"Quiet", {{"countText", "0 tasks"}, {"description", nullptr}}},
      {"Reading", {{"countText", "1 task"}, {"description", "Read"}}},
  };
  for (const auto& [name, expected] : rows) {
    const json c = card(name);
    ASSERT_FALSE(c.is_null()) << name;
    EXPECT_EQ(c["countText"], expected["countText"]) << name;
    EXPECT_EQ(c["description"], expected["description"]) << name;
  }
  std::vector<std::string> order;
  const json page = view();
  for (const auto& c : page["cards"]) order.push_back(c["name"]);
  // Cards follow the sorted choices, not the stored order of Morning, Evening, Quiet.
  EXPECT_EQ(order, (std::vector<std::string>{"Evening", "Morning", "Quiet", "Reading"}));
}

TEST_F(BlockPage, LegendAndActiveBlockFollowTheListAndTheMinute) {
  // Morning has no colour or icon of its own; Late Night wraps midnight and carries both.
  settings.setBlockConfigs(json::array(
      {{{"name", "Morning"}, {"startMinutes", 360}, {"endMinutes", 720}},
       {{"name", "Late Night"}, {"startMinutes", 1320}, {"endMinutes", 120}, {"icon", "book"}, {"color", "#0ea5e9"}}}));
  addTask("Journal", "late night");
  // At 23:00, minute 1380, only Late Night covers the minute.
  const json page = view(23 * 60);
  EXPECT_EQ(page["activeBlock"], "Late Night");
  // The legend follows stored order and gives Morning a colour even though its record has none;
  // the count is a bare number, and null when a block has no tasks.
  EXPECT_EQ(page["legend"], json::parse(R"([
    {"name": "Morning", "color": "#f4bf63", "icon": null, "countText": null, "active": false},
    {"name": "Late Night", "color": "#0ea5e9", "icon": "book", "countText": "1", "active": true}])"));
  const json late = card("Late Night");
  // Only the active block's card shows the badge.
  EXPECT_TRUE(late["badge"]);
  EXPECT_EQ(late["rangeText"], "22:00 - 02:00");
  EXPECT_EQ(card("Morning")["color"], nullptr);  // the record's own colour only
  // At noon Morning has just ended at 720 and Late Night starts at 1320, so the end minute is
  // exclusive and nothing is active.
  EXPECT_TRUE(view(12 * 60)["activeBlock"].is_null());
}

TEST_F(BlockPage, DayPartCardsCarryTheirTint) {
  saveBlocks(settings, json::array({block("early morning", 300, 360), block("Afternoon", 720, 1020),
                                    block("Morning", 360, 720)}));
  // The tint is a lower-case, hyphenated slug for these two names, and null for Morning.
  EXPECT_EQ(card("early morning")["tint"], "early-morning");
  EXPECT_EQ(card("Afternoon")["tint"], "afternoon");
  EXPECT_TRUE(card("Morning")["tint"].is_null());
}

TEST_F(BlockPage, TheEditorOpensWithTheColourOfThePlaceOrTheRecord) {
  // With no name the editor opens in create mode.
  const json created = blockEditorView(settings, std::nullopt);
  EXPECT_EQ(created["title"], "Create Block");
  EXPECT_EQ(created["saveText"], "Create block");
  EXPECT_FALSE(created["showDelete"]);
  EXPECT_EQ(created["color"], "#ee6c2b");
  json eight = json::array();
  for (int i = 0; i < 8; ++i) eight.push_back(block("B" + std::to_string(i), i * 60, i * 60 + 30));
  saveBlocks(settings, eight);
  // With eight blocks stored, the create editor still opens with the same colour.
  EXPECT_EQ(blockEditorView(settings, std::nullopt)["color"], "#ee6c2b");  // the ninth block

  // Night wraps midnight, from 1320 to 360, and has an icon but no colour.
  upsertBlock(settings, {{"name", "Night"}, {"startMinutes", 1320}, {"endMinutes", 360}, {"icon", "heart"}});
  const json night = blockEditorView(settings, "night");
  EXPECT_EQ(night["title"], "Edit Block Timing");
  EXPECT_EQ(night["saveText"], "Save block");
  EXPECT_TRUE(night["showDelete"]);
  // Editing keeps the name fixed; only the timing, colour and icon can change.
  EXPECT_FALSE(night["nameEditable"]);
  EXPECT_EQ(night["start"], "22:00");
  EXPECT_EQ(night["end"], "06:00");
  EXPECT_EQ(night["color"], "#6366f1");
  EXPECT_EQ(night["icon"], "heart");
  EXPECT_EQ(blockEditorView(settings, "B1")["color"], "#7c3aed");
}

TEST_F(BlockPage, SavingRefusesABlankNameOrAnUnreadableTime) {
  // These are refused: a blank name, a one-digit hour, 24:00, an edit with no editedName, and an
  // empty form.
  const std::vector<json> refused = {form("create", "  ", "08:00", "12:00"), form("create", "Gym", "8:00", "12:00"),
                                     form("create", "Gym", "08:00", "24:00"),
                                     form("edit", "Gym", "08:00", "12:00", "", "", nullptr), json::object()};
  for (const auto& f : refused) EXPECT_FALSE(saveFromEditor(settings, f)) << f;
  // None of the refused forms stored anything.
  EXPECT_TRUE(listBlocks(settings).empty());
}

TEST_F(BlockPage, SavingReplacesTheWholeRecordAndMovesItLast) {
  // Work carries a colour and an extra field, and the save must not keep either.
  settings.setBlockConfigs(json::array(
      {{{"name", "Work"}, {"startMinutes", 540}, {"endMinutes", 1020}, {"color", "#123456"}, {"customCss", "x"}},
       block("Morning", 360, 720)}));
  // The empty form name is fine because editedName picks the record; the icon is trimmed, and the
  // short colour #ABC is dropped, as the stored record below shows.
  ASSERT_TRUE(saveFromEditor(settings, form("edit", "", "10:00", "18:00", "#ABC", " book ", "Work")));
  EXPECT_EQ(listed(), (std::vector<std::string>{"Morning", "Work"}));
  EXPECT_EQ(toJson(*lookupBlock(settings, "Work")),
            (json{{"name", "Work"}, {"startMinutes", 600}, {"endMinutes", 1080}, {"icon", "book"}}));
  // On create, the name is trimmed and the colour is trimmed and lower-cased.
  ASSERT_TRUE(saveFromEditor(settings, form("create", " Gym ", "06:00", "07:00", " #A1B2C3 ")));
  EXPECT_EQ(lookupBlock(settings, "Gym")->color, "#a1b2c3");
}

TEST_F(BlockPage, DeletingTakesTheNameOffItsTasks) {
  saveBlocks(settings, json::array({block("Morning", 360, 720), block("Work", 540, 1020)}));
  addTask("Run", " morning ");
  addTask("Mail", "Work");
  addTask("Stretch", "Morning");
  std::vector<std::string> cleared;
  // Collects, in task order, the ids of tasks whose block name the delete clears.
  const auto clear = [&](const std::string& id) { cleared.push_back(id); };
  // A blank name deletes nothing and reports false.
  EXPECT_FALSE(deleteFromEditor(settings, "   ", tasks, clear));
  EXPECT_TRUE(deleteFromEditor(settings, " Morning ", tasks, clear));
  EXPECT_EQ(listed(), std::vector<std::string>{"Work"});
  // Both Morning tasks lose the name whatever their spacing or case, and the Work task keeps its
  // own.
  EXPECT_EQ(cleared, (std::vector<std::string>{"id-1", "id-3"}));
}
