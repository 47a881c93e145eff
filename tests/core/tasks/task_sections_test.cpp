/*
 * Checks taskSections, which files already-shown tasks into labelled sections by category or block
 * and then orders them. Names match without regard to case or surrounding spaces, each section is
 * labelled with a single spelling, and tasks whose name is missing or blank go to an Unassigned
 * section. GroupSortField and SortDirection choose the section order, and inside a section the
 * tasks keep their shown order.
 */
#include "core/tasks/task_sections.h"

#include <gtest/gtest.h>

#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::english;
using testing::makeTask;
using Ids = std::vector<std::string>;

// The due time is dueHour hours after the epoch, so the due order follows the numbers given.
Task inCategory(std::string id, std::optional<std::string> category, std::optional<std::int64_t> dueHour = {}) {
  return makeTask(std::move(id), [&](Task& t) {
    t.category = category;
    if (dueHour) t.dueDate = time::Instant{*dueHour * 3'600'000};
  });
}

// Writes each section as its label and task count, such as "Gym 1", so one comparison checks both
// order and contents.
Ids labels(const std::vector<TaskSection>& sections) {
  Ids out;
  for (const auto& s : sections) out.push_back(s.label + " " + std::to_string(s.tasks.size()));
  return out;
}

class TaskSections : public ::testing::Test {
 protected:
  // Listed in the shown order; "work" and " Work" are one section spelled as first met.
  std::vector<Task> shown{
      inCategory("a", "work", 9),   inCategory("b", std::nullopt, 1), inCategory("c", " Work "),
      inCategory("d", "Études", 5), inCategory("e", std::nullopt),    inCategory("f", "  "),
      inCategory("g", "Gym", 7),    inCategory("h", "Études"),
  };
  Ids names{"Études", "Gym", "work"};

  // Groups by category with the fixture's names and the default task order, varying only how the
  // sections are ordered.
  Ids ordered(GroupSortField field, SortDirection direction) const {
    return labels(taskSections(shown, GroupBy::Category, names, {}, {field, direction}, english()));
  }
};

TEST_F(TaskSections, FilesTasksByNameIgnoringCaseAndOrdersTheSections) {
  const struct {
    GroupSortField field;
    SortDirection direction;
    Ids expected;
  } cases[] = {
      // The default order keeps "Unassigned" last whatever the direction.
      {GroupSortField::Default, SortDirection::Asc, {"Études 2", "Gym 1", "work 2", "Unassigned 3"}},
      {GroupSortField::Default, SortDirection::Desc, {"Études 2", "Gym 1", "work 2", "Unassigned 3"}},
      {GroupSortField::Label, SortDirection::Asc, {"Études 2", "Gym 1", "Unassigned 3", "work 2"}},
      {GroupSortField::TaskCount, SortDirection::Desc, {"Unassigned 3", "work 2", "Études 2", "Gym 1"}},
      {GroupSortField::NearestDue, SortDirection::Asc, {"Unassigned 3", "Études 2", "Gym 1", "work 2"}},
  };
  // Worked case for NearestDue ascending: Unassigned holds b at hour 1, Études holds d at 5, Gym
  // holds g at 7 and work holds a at 9. By label, Unassigned sorts among the names rather than
  // last.
  for (const auto& c : cases)
    EXPECT_EQ(ordered(c.field, c.direction), c.expected)
        << groupSortFieldName(c.field) << " " << sortDirectionName(c.direction);
}

TEST_F(TaskSections, NamesMissingFromTheListFollowTheListedOnes) {
  names = {"work"};
  // work keeps its listed place, and the unlisted Études and Gym follow, still ahead of
  // Unassigned.
  EXPECT_EQ(ordered(GroupSortField::Default, SortDirection::Asc), (Ids{"work 2", "Études 2", "Gym 1", "Unassigned 3"}));
}

TEST_F(TaskSections, EachSectionStacksItsOwnTasks) {
  const auto sections = taskSections(shown, GroupBy::Category, names, {}, {}, english());
  ASSERT_EQ(sections.size(), 4u);
  // f's blank category counts as none, so Unassigned holds b, e and f in their shown order.
  EXPECT_EQ(testing::entryIds(sections[3].entries), (Ids{"b", "e", "f"}));
  EXPECT_TRUE(sections[3].unassigned);
  EXPECT_EQ(testing::entryIds(sections[0].entries), (Ids{"d", "h"}));
}

TEST(TaskSectionsByBlock, UseTheBlockName) {
  const std::vector<Task> shown{makeTask("a",
                                         [](Task& t) {
                                           t.block = "Morning";
                                           t.category = "Gym";
                                         }),
                                makeTask("b", [](Task& t) { t.category = "Gym"; })};
  // Grouping by block ignores the shared Gym category: a is in Morning, and b, having no block, is
  // unassigned.
  EXPECT_EQ(labels(taskSections(shown, GroupBy::Block, {"Morning"}, {}, {}, english())),
            (Ids{"Morning 1", "Unassigned 1"}));
}

}  // namespace
}  // namespace morrowly::tasks
