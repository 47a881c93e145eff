/*
 * Exercises how stored task JSON is read back into Task values, through normalizeKind,
 * normalizeTags, normalizeStoredTask, normalizeStoredTasks and readTimePoint, with toStoredJson
 * for the way back out. Reading is lenient: unusable values are dropped or repaired, and when a
 * LoadNotes pointer is passed, each one is recorded together with the offending value. Members the
 * reader does not know are kept and written back unchanged. Legacy members such as type, context,
 * classLocation and categoryId are folded into their current fields, and times without an offset
 * are read as wall-clock times of the given zone.
 */
#include <gtest/gtest.h>

#include "core/tasks/task_kind.h"
#include "core/tasks/task_normalize.h"
#include "core/tasks/task_tags.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::tasks;

namespace {

// London is on UTC+1 in July, which the readTimePoint test relies on.
const time::Zone kZone = time::Zone::named("Europe/London");

// Every stored() task starts from these members; update() lets a test overwrite them or add to
// them.
const json kStamps = {
    {"id", "t1"}, {"title", "A"}, {"createdAt", "2025-03-04T14:30:00.000Z"}, {"updatedAt", "2025-03-05T08:00:00.000Z"}};

json stored(const json& members) {
  json out = kStamps;
  out.update(members);
  return out;
}

}  // namespace

TEST(NormalizeKind, KeepsTheSixKindsReadsTodoAndRejectsTheRest) {
  const struct {
    json value;
    std::optional<Kind> kind;
  } cases[] = {{"event", Kind::Event},  {"ics", Kind::Ics},      {"todo", Kind::Task},
               {"Event", std::nullopt}, {"chore", std::nullopt}, {5, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(normalizeKind(c.value), c.kind) << c.value;
  // With no kind, kindInfo falls back to the Task wording.
  EXPECT_EQ(kindInfo(std::nullopt).label, "Task");
  EXPECT_EQ(kindInfo(Kind::Reminder).dueLabel, "Remind At");
}

TEST(NormalizeTags, TrimsDropsNonTextAndKeepsTheFirstSpellingOfEachTag) {
  // Duplicates are found without regard to case, accented letters included, and the first spelling
  // is kept.
  EXPECT_EQ(normalizeTags(json::array({" Work ", "work", "", 5, "Home"})), (std::vector<std::string>{"Work", "Home"}));
  EXPECT_EQ(normalizeTags(json::array({"Éte", "éTE"})), (std::vector<std::string>{"Éte"}));
  // Null, empty, all-blank and plain-text values give no list at all rather than an empty one.
  for (const json& nothing : {json(), json::array(), json::array({"  ", "\t"}), json("a,b")})
    EXPECT_FALSE(normalizeTags(nothing)) << nothing;
  // parseTagList splits on commas, trims, drops empty parts and folds "A" into the earlier "a".
  EXPECT_EQ(parseTagList(" a, b ,,A , c"), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(NormalizeStoredTask, KindFallsBackToTheLegacyTypeWhichIsKept) {
  // An unknown kind such as "chore" falls back to Task. The legacy type member both supplies the
  // kind and survives the write back.
  EXPECT_EQ(normalizeStoredTask(stored({{"kind", "todo"}}), kZone).kind, Kind::Task);
  const Task habit = normalizeStoredTask(stored({{"type", "habit"}}), kZone);
  EXPECT_EQ(habit.kind, Kind::Habit);
  EXPECT_EQ(toStoredJson(habit)["type"], "habit");
  EXPECT_EQ(normalizeStoredTask(stored({{"kind", "chore"}}), kZone).kind, Kind::Task);
}

TEST(NormalizeStoredTask, BlockPrefersTextBlockOverLegacyContext) {
  const struct {
    json members;
    std::optional<std::string> block;
  } cases[] = {
      {{{"block", "  Early   Morning "}}, "Early Morning"},
      {{{"block", "   "}, {"context", "Work"}}, std::nullopt},
      {{{"context", "Work"}}, "Work"},
      {{{"block", 7}, {"context", " Gym"}}, "Gym"},
  };
  // block is trimmed and its inner spaces collapsed. A blank text block still wins over context
  // and leaves no block, while a non-text block lets context through, trimmed.
  for (const auto& c : cases) EXPECT_EQ(normalizeStoredTask(stored(c.members), kZone).block, c.block) << c.members;
}

TEST(NormalizeStoredTask, ClassFactsFoldIntoMetadataAndTheNestedOnesWin) {
  // The flat classLocation is trimmed and moved under metadata.class.location, and it is not
  // written back as its own member.
  const Task flat = normalizeStoredTask(stored({{"classLocation", " Room 4 "}}), kZone);
  EXPECT_EQ(flat.metadata.location, "Room 4");
  EXPECT_FALSE(flat.classLocation);
  EXPECT_EQ(toStoredJson(flat)["metadata"], json({{"class", {{"location", "Room 4"}}}}));
  EXPECT_FALSE(toStoredJson(flat).contains("classLocation"));

  // When both forms are present, the nested value wins.
  EXPECT_EQ(normalizeStoredTask(
                stored({{"classLocation", "Room 4"}, {"metadata", {{"class", {{"location", "Hall"}}}}}}), kZone)
                .metadata.location,
            "Hall");
  // A metadata object without a class member leaves the parsed metadata empty.
  EXPECT_TRUE(normalizeStoredTask(stored({{"metadata", {{"colour", "red"}}}}), kZone).metadata.empty());
}

TEST(NormalizeStoredTask, ReadsListsAndTimesLooselyAndKeepsUnknownMembers) {
  // Each member tests a loose reading. Lists keep only their text entries, and empty or null times
  // mean no time. A number time is taken as the Instant's count, and a blank icsUid counts as
  // none. An interval of 0 is raised to 1, and the unknown colour member is written back as it
  // was.
  const Task task = normalizeStoredTask(stored({{"children_tasks", json::array({"a", 3, nullptr, "b"})},
                                                {"dueDate", ""},
                                                {"endDate", nullptr},
                                                {"lastCompletedAt", 1741098600000},
                                                {"icsUid", "  "},
                                                {"recurrence", {{"frequency", "daily"}, {"interval", 0}}},
                                                {"colour", {{"r", 1}}}}),
                                        kZone);
  EXPECT_EQ(task.childrenTasks, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(task.dueDate);
  EXPECT_FALSE(task.endDate);
  EXPECT_EQ(task.lastCompletedAt, time::Instant{1741098600000});
  EXPECT_FALSE(task.icsUid);
  ASSERT_TRUE(task.recurrence);
  EXPECT_EQ(task.recurrence->interval, 1);
  EXPECT_EQ(toStoredJson(task)["colour"], json({{"r", 1}}));
  // A missing children_tasks gives an empty list.
  EXPECT_TRUE(normalizeStoredTask(stored(json::object()), kZone).childrenTasks.empty());
}

TEST(NormalizeStoredTask, StoredFormRoundTripsUnchanged) {
  // Every member is already in stored form, so reading and writing must give back identical JSON,
  // the unknown legacyThing included.
  const json clean = {{"id", "t1"},
                      {"kind", "class"},
                      {"title", "Physics"},
                      {"done", false},
                      {"createdAt", "2025-03-04T14:30:00.000Z"},
                      {"updatedAt", "2025-03-05T08:00:00.000Z"},
                      {"children_tasks", json::array({"c1"})},
                      {"dueDate", "2025-03-06T09:00:00.000Z"},
                      {"endDate", "2025-03-06T10:00:00.000Z"},
                      {"priority", "high"},
                      {"critical", true},
                      {"block", "Morning"},
                      {"category", "School"},
                      {"tags", json::array({"lab"})},
                      {"metadata", {{"class", {{"location", "Hall"}, {"grade", "A"}}}}},
                      {"recurrence", {{"frequency", "weekly"}, {"interval", 1}, {"weekdays", json::array({1, 4})}}},
                      {"recurringSourceId", "t0"},
                      {"legacyThing", json::array({1, "x"})}};
  EXPECT_EQ(toStoredJson(normalizeStoredTask(clean, kZone)), clean);
}

TEST(NormalizeStoredTask, UnreadableValuesAreRepairedAndNoted) {
  LoadNotes notes;
  // Each member is unusable in its own way. The numeric id becomes text, the array title becomes
  // empty and "yes" is not a boolean. "yesterday" and "soon" are not times, and an unknown
  // frequency drops the whole rule.
  const Task task = normalizeStoredTask({{"id", 42},
                                         {"title", json::array()},
                                         {"done", "yes"},
                                         {"createdAt", "yesterday"},
                                         {"updatedAt", "2025-03-05T08:00:00Z"},
                                         {"dueDate", "soon"},
                                         {"priority", " High "},
                                         {"recurrence", {{"frequency", "yearly"}}}},
                                        kZone, &notes);
  EXPECT_EQ(task.id, "42");
  EXPECT_EQ(task.title, "");
  EXPECT_FALSE(task.done);
  EXPECT_EQ(task.createdAt, task.updatedAt);  // the missing stamp takes the other one
  EXPECT_FALSE(task.dueDate);
  // Priority is trimmed and read without regard to case.
  EXPECT_EQ(task.priority, Priority::High);
  EXPECT_FALSE(task.recurrence);
  // The notes are serialised so the test can search for each field name without depending on how a
  // note is built.
  const std::string all = json(notes).dump();
  for (const char* field : {"title", "done", "createdAt", "dueDate", "recurrence"})
    EXPECT_NE(all.find(field), std::string::npos) << field << " in " << all;
  EXPECT_NE(all.find("soon"), std::string::npos);  // the dropped value itself is in the diagnostic

  EXPECT_EQ(normalizeStoredTask(json{{"id", "x"}}, kZone).updatedAt, time::Instant{});  // neither stamp: the epoch
}

TEST(NormalizeStoredTasks, ResolvesLegacyCategoryIdsStoredAsText) {
  // Only the first element has its categoryId resolved, through the text id "7", with the name
  // trimmed. The second keeps its own category. The third finds no text id "9" and gets none, and
  // the last element is not an object and is dropped.
  const json list = json::array(
      {stored({{"categoryId", 7}}), stored({{"categoryId", 7}, {"category", "Own"}}), stored({{"categoryId", 9}}), 5});
  const json categories = json::array({{{"id", "7"}, {"name", " Gym "}}, {{"id", 9}, {"name", "Numeric"}}});
  LoadNotes notes;
  const auto tasks = normalizeStoredTasks(list, categories, kZone, &notes);
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[0].category, "Gym");
  EXPECT_EQ(tasks[1].category, "Own");
  EXPECT_FALSE(tasks[2].category);
  EXPECT_EQ(notes.size(), 2u);  // the unresolved id and the element that was not a task
}

TEST(ReadTimePoint, TextWithoutAZoneIsAWallClockTimeOfTheGivenZone) {
  // 09:30 London summer time is 08:30 UTC.
  EXPECT_EQ(readTimePoint("2025-07-04T09:30:00", kZone), time::parseIsoInstant("2025-07-04T08:30:00Z"));
  // An explicit +02:00 offset wins over the zone, so 09:30 at +02:00 is 07:30 UTC.
  EXPECT_EQ(readTimePoint("2025-07-04T09:30:00+02:00", kZone), time::parseIsoInstant("2025-07-04T07:30:00Z"));
}
