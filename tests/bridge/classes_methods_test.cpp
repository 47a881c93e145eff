/*
 * Tests the classes and toolkit bridge methods against a real app. A weekly lecture is added
 * through tasks.addTask and then edited through classes.save, and the stored task is read back
 * from the task store after each call. The toolkit test passes a panel's toggled pin list to the
 * settings method and checks that the button text flips. Refusal cases check that bad ids and bad
 * forms leave the stored task untouched.
 */
#include <gtest/gtest.h>

#include "bridge/bridge_fixture.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Turns a day in March 2025 and a local wall time into the ISO text of that instant in the
// machine's zone; Choose::Earliest settles a wall time that maps to more than one instant.
std::string localIso(int day, int hour, int minute) {
  const auto instant = time::Zone::local().toInstant(time::atTime({2025, 3, day}, hour, minute),
                                                     time::Choose::Earliest);
  return time::toIso(instant);
}

class ClassesMethods : public testing::BridgeTest {
 protected:
  // A Monday and Wednesday lecture 9:00-10:30 from Monday 3 March 2025.
  std::string addLecture() {
    const json input = {{"title", "Algebra"},
                        {"kind", "class"},
                        {"category", "Math"},
                        {"dueDate", localIso(3, 9, 0)},
                        {"endDate", localIso(3, 10, 30)},
                        {"recurrence", {{"frequency", "weekly"}, {"weekdays", {1, 3}}}}};
    // The lecture is the newest task, so its id is read from the last entry of the returned list.
    return ok("tasks.addTask", json::array({input}))["tasks"].back()["id"];
  }
  const tasks::Task& stored(const std::string& id) { return *app.tasks().findTask(id); }
};

TEST_F(ClassesMethods, SavingAFormUpdatesTheTaskThroughTheStore) {
  const std::string id = addLecture();
  const json before = ok("classes.view", json::array());
  EXPECT_EQ(before["schedule"]["badge"], "2 scheduled");
  EXPECT_EQ(before["forms"]["items"][0]["fields"]["due"], "2025-03-03T09:00");

  // The title has outer and doubled spaces and the course is empty. The checks below expect the
  // title trimmed and collapsed, the category kept as Math, and the end moved with the start so
  // the 90-minute length holds: 13:00 on the 4th ends at 14:30.
  const json form = {{"title", " Linear  algebra "}, {"course", ""}, {"due", "2025-03-04T13:00"}};
  EXPECT_EQ(ok("classes.save", {id, form}), json({{"saved", true}}));
  EXPECT_EQ(stored(id).title, "Linear algebra");
  EXPECT_EQ(stored(id).category, "Math");
  EXPECT_EQ(time::toIso(*stored(id).endDate), localIso(4, 14, 30));
  EXPECT_TRUE(stored(id).recurrence.has_value());

  // An empty due clears both the start and the end, which takes the lecture off the schedule.
  EXPECT_EQ(ok("classes.save", {id, {{"title", "Algebra"}, {"due", ""}}}), json({{"saved", true}}));
  EXPECT_EQ(stored(id).dueDate, std::nullopt);
  EXPECT_EQ(stored(id).endDate, std::nullopt);
  EXPECT_EQ(ok("classes.view", json::array())["schedule"]["badge"], "0 scheduled");

  // A blank title is refused with saved false, and the unchanged store revision shows that nothing
  // was written.
  const auto revision = app.tasks().revision();
  EXPECT_EQ(ok("classes.save", {id, {{"title", "  "}}}), json({{"saved", false}}));
  EXPECT_EQ(app.tasks().revision(), revision);
}

TEST_F(ClassesMethods, TheToolkitPageFollowsThePinnedPanels) {
  EXPECT_EQ(ok("toolkit.view", json::array())["panels"][1]["buttonText"], "Add to Bar");
  ok("settings.setPinnedToolkitPanelsFromList",
     json::array({ok("toolkit.view", json::array())["panels"][1]["toggledPins"]}));
  EXPECT_EQ(app.settings().state()["pinnedToolkitPanels"], json::array({"classes"}));
  EXPECT_EQ(ok("toolkit.view", json::array())["panels"][1]["buttonText"], "Remove from Bar");
  EXPECT_EQ(ok("toolkit.panelView", {"spotify"})["kind"], "coming-soon");
}

TEST_F(ClassesMethods, BadInputsAreRefusedWithAMessage) {
  const std::string id = addLecture();
  expectRefused({
      {"classes.save", {"gone", {{"title", "T"}}}, "argument 1 (task id) names no task"},
      {"classes.save", {id, "Algebra"}, "argument 2 (class form) must be an object"},
      {"classes.save", {id, {{"title", "T"}, {"grade", 1}}}, "argument 2 (class form): grade must be text"},
      {"toolkit.panelView", {3}, "argument 1 (panel id) must be text"},
  });
  EXPECT_EQ(stored(id).title, "Algebra");
}

}  // namespace
}  // namespace morrowly::bridge
