/*
 * Tests sortTasks for each sort field and direction with the English locale. Unfinished tasks come
 * before finished ones in both directions unless sorting by status. Ties fall back to the title,
 * compared without accents or case, and a descending sort reverses both the field order and that
 * title tie-break. Due times are built from whole hours so equal values can be set up exactly.
 */
#include "core/tasks/task_list_order.h"

#include <gtest/gtest.h>

#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::english;
using testing::ids;
using testing::makeTask;

// Hours since the epoch turned into milliseconds, for example at(5) is 18,000,000.
time::Instant at(std::int64_t hours) { return time::Instant{hours * 3'600'000}; }

// Sorts with the given field and direction and returns only the ids, for a compact comparison.
std::vector<std::string> sorted(const std::vector<Task>& tasks, TaskSortField field, SortDirection direction) {
  return ids(sortTasks(tasks, {field, direction}, english()));
}

using Ids = std::vector<std::string>;
constexpr auto Asc = SortDirection::Asc;
constexpr auto Desc = SortDirection::Desc;

TEST(TaskOrder, DoneTasksFollowOpenOnesInBothDirectionsExceptByStatus) {
  const std::vector<Task> tasks{
      makeTask("none"),
      makeTask("low", [](Task& t) { t.priority = Priority::Low; }),
      makeTask("done high",
               [](Task& t) {
                 t.priority = Priority::High;
                 t.done = true;
               }),
      makeTask("high", [](Task& t) { t.priority = Priority::High; }),
      makeTask("medium", [](Task& t) { t.priority = Priority::Medium; }),
  };
  // Ascending priority puts high first and tasks with no priority after low. The finished "done
  // high" comes last despite its priority.
  EXPECT_EQ(sorted(tasks, TaskSortField::Priority, Asc), (Ids{"high", "medium", "low", "none", "done high"}));
  // Descending reverses only the open tasks; the finished one still trails.
  EXPECT_EQ(sorted(tasks, TaskSortField::Priority, Desc), (Ids{"none", "low", "medium", "high", "done high"}));
  // By status the done task may lead: that order alone lets the direction move it.
  EXPECT_EQ(sorted(tasks, TaskSortField::Status, Desc), (Ids{"done high", "none", "medium", "low", "high"}));
}

TEST(TaskOrder, EachFieldThenTitleAndDescReversesBoth) {
  const std::vector<Task> tasks{
      makeTask("b",
               [](Task& t) {
                 t.dueDate = at(5);
                 t.createdAt = at(1);
                 t.updatedAt = at(9);
               }),
      makeTask("É",
               [](Task& t) {
                 t.dueDate = at(5);
                 t.critical = true;
                 t.createdAt = at(3);
                 t.updatedAt = at(2);
               }),
      makeTask("a",
               [](Task& t) {
                 t.createdAt = at(2);
                 t.updatedAt = at(4);
               }),
      makeTask("d",
               [](Task& t) {
                 t.dueDate = at(1);
                 t.critical = true;
                 t.createdAt = at(3);
                 t.updatedAt = at(4);
               }),
  };
  const struct {
    TaskSortField field;
    SortDirection direction;
    Ids expected;
  } cases[] = {
      // Equal due times fall back to the title, accents and case ignored; no due date is last.
      {TaskSortField::DueDate, Asc, {"d", "b", "É", "a"}},    {TaskSortField::DueDate, Desc, {"a", "É", "b", "d"}},
      {TaskSortField::Title, Asc, {"a", "b", "d", "É"}},      {TaskSortField::Critical, Asc, {"d", "É", "a", "b"}},
      {TaskSortField::CreatedAt, Asc, {"b", "a", "d", "É"}},  {TaskSortField::UpdatedAt, Asc, {"É", "a", "d", "b"}},
      {TaskSortField::UpdatedAt, Desc, {"b", "d", "a", "É"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sorted(tasks, c.field, c.direction), c.expected)
        << taskSortFieldName(c.field) << " " << sortDirectionName(c.direction);
}

}  // namespace
}  // namespace morrowly::tasks
