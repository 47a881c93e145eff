/*
 * Checks the mapping between a Task and a row of the remote tasks table. taskToRow adds the user
 * and parent ids, nests class details under metadata, and writes the same keys for every task,
 * with explicit nulls. taskFromRow reads a row back, taking children as a separate argument, and
 * falls back to defaults on bad values instead of failing. Deletion markers and parentMap, which
 * maps each listed child to the task listing it, are checked too.
 */
#include <gtest/gtest.h>

#include "core/sync/task_row_mapping.h"

namespace morrowly::sync {
namespace {

using tasks::Task;

// Sets every field the mapping carries, so a round trip would catch any field it drops or alters.
Task fullTask() {
  Task t;
  t.id = "11111111-1111-4111-8111-111111111111";
  t.kind = tasks::Kind::Class;
  t.title = "Physics";
  t.done = true;
  t.createdAt = time::Instant{1'767'225'600'000};
  t.updatedAt = time::Instant{1'767'225'700'123};
  t.childrenTasks = {"c1"};
  t.dueDate = time::Instant{1'767'300'000'000};
  t.endDate = time::Instant{1'767'303'600'000};
  t.priority = tasks::Priority::High;
  t.critical = true;
  t.block = "Morning";
  t.category = "School";
  t.description = "Room change";
  t.notes = "Bring the lab book";
  t.tags = {"lab", "exam"};
  t.metadata.location = "B12";
  t.metadata.grade = "A";
  t.classLocation = "B12";
  t.classGrade = "A";
  t.recurrence = tasks::RecurrenceRule{tasks::Frequency::Weekly, 1, {1, 3}, time::Instant{1'782'856'740'000}};
  t.lastCompletedAt = time::Instant{1'767'225'650'000};
  t.recurringSourceId = "22222222-2222-4222-8222-222222222222";
  return t;
}

TEST(TaskRowMapping, ATaskSurvivesTheTable) {
  const Task task = fullTask();
  // User and parent id come from the arguments, not from the task.
  const auto row = taskToRow(task, "u1", std::string("p1"));
  EXPECT_EQ(row["user_id"], "u1");
  EXPECT_EQ(row["parent_id"], "p1");
  // The class location and grade land nested under metadata.class.
  EXPECT_EQ(row["metadata"], nlohmann::json::parse(R"({"class":{"location":"B12","grade":"A"}})"));
  // A live task writes deleted_at as an explicit null.
  EXPECT_TRUE(row["deleted_at"].is_null());
  // The table's own text form of times, as a pull brings them back.
  auto pulled = row;
  // The microsecond text must read back as the task's millisecond updatedAt for the equality below
  // to hold.
  pulled["updated_at"] = "2026-01-01T00:01:40.123000+00:00";
  // Children are not stored in the row; they come back only through the second argument.
  EXPECT_EQ(taskFromRow(pulled, {"c1"}), task);
}

TEST(TaskRowMapping, EveryRowCarriesTheSameKeysWithExplicitNulls) {
  Task bare;
  bare.id = "x";
  bare.title = "Bare";
  const auto a = taskToRow(bare, "u1", std::nullopt);
  const auto b = taskToRow(fullTask(), "u1", std::nullopt);
  // Equal key counts, plus every full-row key present in the bare row, means the two key sets
  // match.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [key, value] : b.items()) EXPECT_TRUE(a.contains(key)) << key;
  // Unset optionals are written as null values under their keys, not left out.
  EXPECT_TRUE(a["recurrence"].is_null());
  EXPECT_TRUE(a["tags"].is_null());
  EXPECT_TRUE(a["critical"].is_null());
}

TEST(TaskRowMapping, AMarkerSendsOnlyItsSixColumns) {
  const auto marker = deletionMarker("x", "u1", "2026-03-01T10:00:00.000Z");
  // The marker has exactly six keys, and it sends an empty title.
  EXPECT_EQ(marker.size(), 6u);
  EXPECT_EQ(marker["title"], "");
  EXPECT_EQ(marker["deleted_at"], marker["updated_at"]);
}

TEST(TaskRowMapping, BadValuesFromTheTableFallBackWithoutFailing) {
  // Every field carries a wrong type or an impossible value, yet a task must still come back.
  const auto row = nlohmann::json::parse(R"({"id":"x","kind":"weird","title":null,"done":"yes",
    "created_at":"not a date","updated_at":null,"due_date":"2026-13-45","priority":"urgent","tags":[],
    "critical":false,"block":"","metadata":{"other":1},"recurrence":{"frequency":"daily","interval":2,
    "weekdays":[],"untilDate":"never"}})");
  const Task t = taskFromRow(row, {});
  // An unknown kind falls back to Task, a "yes" string isn't taken as done, and impossible dates
  // give no date or the zero instant.
  EXPECT_EQ(t.kind, tasks::Kind::Task);
  EXPECT_EQ(t.title, "");
  EXPECT_FALSE(t.done);
  EXPECT_EQ(t.createdAt, time::Instant{});
  EXPECT_EQ(t.updatedAt, time::Instant{});
  EXPECT_FALSE(t.dueDate);
  EXPECT_FALSE(t.priority);
  EXPECT_FALSE(t.critical);
  // An empty block reads as no block, and metadata without a class entry leaves metadata empty.
  EXPECT_FALSE(t.block);
  EXPECT_TRUE(t.metadata.empty());
  // An unreadable untilDate drops only the end date; the rest of the rule is kept.
  EXPECT_EQ(*t.recurrence, (tasks::RecurrenceRule{tasks::Frequency::Daily, 2, {}, std::nullopt}));
}

TEST(TaskRowMapping, TheLaterListingOfAChildWins) {
  Task a, b;
  a.id = "a";
  a.childrenTasks = {"c"};
  b.id = "b";
  b.childrenTasks = {"c", "d"};
  // Both a and b list c, and the later task in the input wins.
  const auto parents = parentMap({a, b});
  EXPECT_EQ(parents.at("c"), "b");
  EXPECT_EQ(parents.at("d"), "b");
}

}  // namespace
}  // namespace morrowly::sync
