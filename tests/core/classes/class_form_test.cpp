/*
 * Checks the class edit form from three sides. classSaveInput merges a form into an existing task:
 * trimmed text with collapsed whitespace replaces the title and course, and a blank course,
 * location or grade keeps the old value. A blank or unreadable due clears both due and end, and
 * fields the form does not show pass through unchanged. classFormOf fills a form from a task in a
 * zone. readClassForm turns JSON into a form, or into an error naming the member that is not text.
 */
#include "core/classes/class_form.h"

#include <gtest/gtest.h>

#include "class_fixture.h"

namespace morrowly::classes {
namespace {

using nlohmann::json;
using tasks::Task;

// Monday's lecture 9:00-10:30 in Room 4, graded A, with everything else a task can carry.
class ClassFormSave : public testing::ClassFixture {
 protected:
  // Sets every field a task can carry, so the tests can tell which fields the form replaces and
  // which pass through. Metadata and the flat location and grade start out equal.
  ClassFormSave() {
    task = lesson("algebra", at(2025, 3, 3, 9, 0), at(2025, 3, 3, 10, 30));
    task.title = "Algebra";
    task.category = "Math";
    task.metadata = {"Room 4", "A"};
    task.classLocation = "Room 4";
    task.classGrade = "A";
    task.priority = tasks::Priority::High;
    task.critical = true;
    task.block = "School";
    task.description = "Chapter 3";
    task.notes = "Bring calculator";
    task.tags = {"exam"};
    task.recurrence = weeklyOn({1, 3});
  }
  Task task;
};
INSTANTIATE_TEST_SUITE_P(Zones, ClassFormSave, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(ClassFormSave, TheFormsFieldsUpdateTheTaskAndEmptiedOnesKeepTheOld) {
  // Form fields are title, course, due, location, grade. In the first case the task runs 9:00 to
  // 10:30, so moving due to Wednesday 13:00 sets end to 14:30, keeping the 90 minutes. The title's
  // tabs and runs of spaces become single spaces.
  const struct {
    const char* name;
    ClassForm form;
    std::string title, category, location, grade;
    std::optional<time::Instant> due, end;
  } cases[] = {
      {"blanks collapse; a new due keeps the 90 minutes; emptied fields keep the old",
       {"  Linear \t  algebra ", "", "2025-03-05T13:00", " ", ""},
       "Linear algebra",
       "Math",
       "Room 4",
       "A",
       at(2025, 3, 5, 13, 0),
       at(2025, 3, 5, 14, 30)},
      {"new course, location and grade; an empty due clears due and end",
       {"Algebra", " Calculus   II ", "", "Lab 2", "B+"},
       "Algebra",
       "Calculus II",
       "Lab 2",
       "B+",
       std::nullopt,
       std::nullopt},
      {"an unreadable due counts as none",
       {"Algebra", "", "next week", "", ""},
       "Algebra",
       "Math",
       "Room 4",
       "A",
       std::nullopt,
       std::nullopt},
  };
  for (const auto& c : cases) {
    const auto input = classSaveInput(task, c.form, here);
    ASSERT_TRUE(input) << c.name;
    EXPECT_EQ(input->kind, tasks::Kind::Class) << c.name;
    EXPECT_EQ(input->title, c.title) << c.name;
    EXPECT_EQ(input->category, c.category) << c.name;
    // Location and grade are checked both in metadata and in the flat fields, so a save must keep
    // the two in step.
    EXPECT_EQ(input->metadata, (tasks::ClassFacts{c.location, c.grade})) << c.name;
    EXPECT_EQ(input->classLocation, c.location) << c.name;
    EXPECT_EQ(input->classGrade, c.grade) << c.name;
    EXPECT_EQ(input->dueDate, c.due) << c.name;
    EXPECT_EQ(input->endDate, c.end) << c.name;
    // Everything the form does not show is kept.
    EXPECT_EQ(input->priority, tasks::Priority::High) << c.name;
    EXPECT_TRUE(input->critical) << c.name;
    EXPECT_EQ(input->block, "School") << c.name;
    EXPECT_EQ(input->description, "Chapter 3") << c.name;
    EXPECT_EQ(input->notes, "Bring calculator") << c.name;
    EXPECT_EQ(input->tags, std::vector<std::string>{"exam"}) << c.name;
    EXPECT_EQ(input->recurrence, weeklyOn({1, 3})) << c.name;
  }
}

// With no old end there is no length to carry, so the end stays empty after due moves. With no old
// due, the old end of 15:00 stays as it was.
TEST_P(ClassFormSave, WithoutALaterEndTheOldEndStaysAndABlankTitleSavesNothing) {
  const ClassForm moved{"Algebra", "", "2025-03-05T13:00", "", ""};
  task.endDate.reset();
  EXPECT_EQ(classSaveInput(task, moved, here)->endDate, std::nullopt);
  task.dueDate.reset();
  task.endDate = at(2025, 3, 5, 15, 0);
  EXPECT_EQ(classSaveInput(task, moved, here)->endDate, at(2025, 3, 5, 15, 0));

  // A title of only whitespace yields nullopt rather than a task with an empty title.
  EXPECT_EQ(classSaveInput(task, {" \t ", "Math", "", "", ""}, here), std::nullopt);
}

// The due text is the local time in the zone as YYYY-MM-DDTHH:MM, so Monday 9:00 reads the same in
// every test zone. With metadata emptied, the location comes from classLocation, and a missing due
// gives empty text.
TEST_P(ClassFormSave, TheFormStartsFromTheTask) {
  const ClassForm form = classFormOf(task, zone);
  EXPECT_EQ(form.title, "Algebra");
  EXPECT_EQ(form.course, "Math");
  EXPECT_EQ(form.due, "2025-03-03T09:00");
  EXPECT_EQ(form.location, "Room 4");
  EXPECT_EQ(form.grade, "A");
  task.metadata = {};
  task.dueDate.reset();
  EXPECT_EQ(classFormOf(task, zone).location, "Room 4") << "the flat field fills in";
  EXPECT_EQ(classFormOf(task, zone).due, "");
}

// A null member reads as empty text. A non-object, or a member that is a number or object, is
// refused with a message naming it.
TEST(ClassFormRead, MembersAreTextOrLeftOut) {
  const auto full = readClassForm({{"title", "T"}, {"course", nullptr}, {"due", "2025-03-03T09:00"}});
  ASSERT_TRUE(full.ok());
  EXPECT_EQ(full.value().title, "T");
  EXPECT_EQ(full.value().course, "");
  EXPECT_EQ(full.value().due, "2025-03-03T09:00");

  const struct {
    json value;
    std::string error;
  } refused[] = {
      {json::array(), "a class form must be an object"},
      {{{"title", "T"}, {"grade", 3}}, "grade must be text"},
      {{{"due", json::object()}}, "due must be text"},
  };
  for (const auto& c : refused) {
    const auto read = readClassForm(c.value);
    ASSERT_FALSE(read.ok()) << c.value;
    EXPECT_EQ(read.error(), c.error);
  }
}

}  // namespace
}  // namespace morrowly::classes
