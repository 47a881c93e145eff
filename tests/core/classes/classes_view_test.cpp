/*
 * Checks the JSON that classesView builds for the fixture's "now" in en_US. The JSON holds a
 * heading, a schedule of five weekday columns with display texts, and an edit form for each class
 * task in classTasks order, including done ones.
 */
#include "core/classes/classes_view.h"

#include <gtest/gtest.h>

#include "class_fixture.h"

namespace morrowly::classes {
namespace {

using nlohmann::json;
using tasks::Task;

class ClassesView : public testing::ClassFixture {};
INSTANTIATE_TEST_SUITE_P(Zones, ClassesView, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(ClassesView, TheScheduleShowsEachDaysEntriesWithTheirTexts) {
  // Location comes from metadata ("Room 4") before the flat classLocation ("Old room"). Art has no
  // metadata, so its flat "Studio" shows and its grade is null.
  Task maths = lesson("maths", at(2025, 3, 3, 9, 5), at(2025, 3, 3, 10, 30));
  maths.recurrence = weeklyOn({1, 3});
  maths.metadata = {"Room 4", "A"};
  maths.classLocation = "Old room";
  Task art = lesson("art", at(2025, 3, 7, 13, 0));
  art.classLocation = "Studio";
  std::vector<Task> list{maths, art};
  // Six Tuesday tasks run from 8:00 to 13:00. The badge counts placements, not tasks: maths on
  // Monday and Wednesday, art, and six more make 9.
  for (int i = 0; i < 6; ++i) list.push_back(lesson("tue " + std::to_string(i), at(2025, 3, 4, 8 + i, 0)));

  const json schedule = classesView(list, here)["schedule"];
  EXPECT_EQ(schedule["title"], "Your School Schedule");
  EXPECT_EQ(schedule["badge"], "9 scheduled");
  EXPECT_EQ(schedule["emptyText"], nullptr);
  const json& days = schedule["columns"];
  ASSERT_EQ(days.size(), 5u);
  EXPECT_EQ(days[0]["label"], "Mon");
  EXPECT_EQ(days[0]["entries"], json::array({{{"id", "maths"},
                                              {"title", "maths"},
                                              {"location", "Room 4"},
                                              {"timeText", "9:05 AM - 10:30 AM"},
                                              {"grade", "A"}}}));
  EXPECT_EQ(days[2]["entries"][0]["id"], "maths");
  // Tuesday keeps kEntriesPerDay entries in due order, and the two beyond them become "+2 more".
  EXPECT_EQ(days[1]["entries"].size(), kEntriesPerDay);
  EXPECT_EQ(days[1]["entries"][3]["id"], "tue 3");
  EXPECT_EQ(days[1]["moreText"], "+2 more");
  // A day with no entries gets emptyText and a null moreText.
  EXPECT_EQ(days[3]["emptyText"], "No classes");
  EXPECT_EQ(days[3]["moreText"], nullptr);
  EXPECT_EQ(
      days[4]["entries"],
      json::array(
          {{{"id", "art"}, {"title", "art"}, {"location", "Studio"}, {"timeText", "1:00 PM"}, {"grade", nullptr}}}));
}

// Nothing here lands on the schedule: one task is undated, one is done and one is of another kind.
// The columns become an empty array with emptyText instead of five empty days. Only the two class
// tasks get forms, the dated done one first.
TEST_P(ClassesView, EveryClassTaskHasAFormInClassTaskOrder) {
  Task done = lesson("done", at(2025, 3, 3, 9, 0), at(2025, 3, 3, 10, 30));
  done.done = true;
  done.category = "History";
  Task chore = lesson("chore", at(2025, 3, 1, 9, 0));
  chore.kind = tasks::Kind::Task;
  const json view = classesView({lesson("undated", std::nullopt), chore, done}, here);

  EXPECT_EQ(view["heading"], "Classes");
  EXPECT_EQ(view["schedule"]["badge"], "0 scheduled");
  EXPECT_EQ(view["schedule"]["columns"], json::array());
  EXPECT_EQ(view["schedule"]["emptyText"],
            "No scheduled class tasks yet. Assign due dates to your class tasks to place them in the weekly calendar.");
  const json& forms = view["forms"];
  EXPECT_EQ(forms["title"], "Edit Class Tasks");
  EXPECT_EQ(forms["emptyText"], nullptr);
  ASSERT_EQ(forms["items"].size(), 2u);
  EXPECT_EQ(
      forms["items"][0],
      json({{"id", "done"},
            {"done", true},
            {"fields",
             {{"title", "done"}, {"course", "History"}, {"due", "2025-03-03T09:00"}, {"location", ""}, {"grade", ""}}},
            {"statusText", "Completed • 3/3/25 9:00 AM"},
            {"toggleLabel", "Mark Open"}}));
  EXPECT_EQ(forms["items"][1]["statusText"], "Open • No schedule");
  EXPECT_EQ(forms["items"][1]["toggleLabel"], "Mark Done");

  // With no class tasks at all, the forms part gets its own empty text.
  EXPECT_EQ(classesView({chore}, here)["forms"]["emptyText"],
            "No class tasks yet. Create a task with type `class` and it will appear here and on the calendar.");
}

}  // namespace
}  // namespace morrowly::classes
