/*
 * Drives TaskStore through its public operations against fake services: adding, updating,
 * toggling, duplicating, calendar import, remote sync and loading from storage. Each test builds
 * the store lazily through store(), so storage or the clock can be prepared first. The store reads
 * the document under kTasksKey when it is built and writes it after each change, raising
 * store-changed and reporting to the health service whether the write succeeded. Loading is
 * lenient: unreadable parts are dropped with console notes, and the stored text is kept aside once
 * before being overwritten. Imported tasks accept removal but refuse edits.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "core/state/settings_store.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_store.h"
#include "core/time/zone.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::tasks;

namespace {

// Builds an instant from a 2025 wall-clock time in the local zone, taking the earliest reading
// when a clock change makes that time ambiguous.
time::Instant local(int month, int day, int hour, int minute = 0) {
  return time::Zone::local().toInstant(time::atTime({2025, month, day}, hour, minute), time::Choose::Earliest);
}

std::string iso(time::Instant instant) { return time::toIso(instant); }

// Fills in a title when none is given, so callers pass only what they test, and fails the test if
// readTaskInput rejects the members.
TaskInput input(json members) {
  if (!members.contains("title")) members["title"] = "Task";
  auto read = readTaskInput(members);
  EXPECT_TRUE(read.ok()) << read.error();
  return read.value();
}

class TaskStoreTest : public ::testing::Test {
 protected:
  // The clock is set before any store exists, so every stamp starts from 20 February at noon.
  TaskStoreTest() { fake.clock.set(local(2, 20, 12)); }

  // The settings and rows are owned here and must outlive the store; store_ is declared last, so
  // it is destroyed first.
  TaskStore& store() {
    if (!store_) {
      settings_ = std::make_unique<state::SettingsStore>(services, false);
      rows_ = std::make_unique<DocumentTaskRows>(services);
      store_ = std::make_unique<TaskStore>(services, *settings_, *rows_);
    }
    return *store_;
  }
  // Callers copy what they need at once, since the reference points into the store's list.
  const Task& add(json members) {
    store().addTask(input(std::move(members)));
    return store().tasks().back();
  }
  json storedDocument() { return json::parse(fake.storage.getItem(kTasksKey).value()); }
  // Counts the recorded events of one name among everything the fake event service captured.
  std::size_t eventCount(const std::string& name) const {
    std::size_t n = 0;
    for (const auto& [event, payload] : fake.events.events) n += event == name;
    return n;
  }

  fakes::FakeServices fake;
  Services services = fake.services();
  std::unique_ptr<state::SettingsStore> settings_;
  std::unique_ptr<DocumentTaskRows> rows_;
  std::unique_ptr<TaskStore> store_;
};

TEST_F(TaskStoreTest, AddTrimsTheTitleAndRefusesABlankOne) {
  store().addTask(input({{"title", "   "}}));
  EXPECT_TRUE(store().tasks().empty());
  EXPECT_FALSE(fake.storage.getItem(kTasksKey));  // nothing changed, nothing written

  // Tags lose their duplicate regardless of case, and block comes from the legacy context member,
  // trimmed and collapsed.
  const Task& task = add({{"title", "  Call mum "}, {"context", " Work  Day "}, {"tags", {"a", " A", "b"}}});
  EXPECT_EQ(task.title, "Call mum");
  EXPECT_EQ(task.id, "00000000-0000-4000-8000-000000000001");
  EXPECT_EQ(task.kind, Kind::Task);
  EXPECT_FALSE(task.done);
  EXPECT_EQ(task.createdAt, fake.clock.now());
  EXPECT_EQ(task.updatedAt, task.createdAt);
  EXPECT_TRUE(task.childrenTasks.empty());
  EXPECT_EQ(task.block, "Work Day");
  EXPECT_EQ(task.tags, (std::vector<std::string>{"a", "b"}));
  // The stored document is the store's state JSON with version 0.
  EXPECT_EQ(storedDocument(), json({{"state", store().stateJson()}, {"version", 0}}));
  EXPECT_EQ(eventCount("store-changed"), 1u);
}

TEST_F(TaskStoreTest, AddKeepsARuleOnlyWithADueDateAndRepairsItsInterval) {
  const json rule = {{"frequency", "daily"}, {"interval", 0}};
  // Without a due date the rule is dropped; with one, the interval of 0 is raised to 1.
  EXPECT_FALSE(add({{"recurrence", rule}}).recurrence);
  const Task& task = add({{"recurrence", rule}, {"dueDate", iso(local(3, 1, 9))}});
  ASSERT_TRUE(task.recurrence);
  EXPECT_EQ(task.recurrence->interval, 1);
}

TEST_F(TaskStoreTest, UpdateReplacesEveryEditableFieldAndKeepsTheRest) {
  const std::string id = add({{"dueDate", iso(local(3, 1, 9))},
                              {"endDate", iso(local(3, 1, 10))},
                              {"recurrence", {{"frequency", "daily"}}},
                              {"classLocation", "Room 4"},
                              {"priority", "high"},
                              {"kind", "class"}})
                             .id;
  fake.clock.advance(60'000);
  // updateTask replaces every editable field from the input, so members left out are cleared. The
  // given endDate is dropped as well, since no due date is left for it to follow.
  store().updateTask(id, input({{"title", " New "}, {"endDate", iso(local(3, 1, 10))}}));
  const Task& task = store().tasks().front();
  EXPECT_EQ(task.title, "New");
  EXPECT_EQ(task.kind, Kind::Class);  // a missing kind keeps the task's
  EXPECT_FALSE(task.dueDate);
  EXPECT_FALSE(task.endDate);
  EXPECT_FALSE(task.recurrence);
  EXPECT_FALSE(task.priority);
  EXPECT_TRUE(task.metadata.empty());
  EXPECT_FALSE(task.classLocation);
  EXPECT_EQ(task.updatedAt, fake.clock.now());
  EXPECT_NE(task.createdAt, task.updatedAt);

  store().updateTask(id, input({{"dueDate", iso(local(3, 2, 9))}, {"endDate", iso(local(3, 2, 8))}}));
  EXPECT_FALSE(store().tasks().front().endDate);  // an end before the due time is dropped
  // A blank title on update gives "Task", neither keeping "New" nor refusing the change.
  store().updateTask(id, input({{"title", " "}}));
  EXPECT_EQ(store().tasks().front().title, "Task");
}

TEST_F(TaskStoreTest, CompletingARepeatingTaskMovesItOnAndSplitsOffADoneCopy) {
  const Task original = add({{"dueDate", iso(local(3, 1, 9))},
                             {"endDate", iso(local(3, 1, 10))},
                             {"recurrence", {{"frequency", "daily"}}},
                             {"tags", {"x"}}});
  fake.clock.advance(1000);
  // Due 1 March 09:00 to 10:00, the task stays at index 0 moved to 2 March 09:00 to 10:00, and a
  // done copy of the finished occurrence is appended.
  store().toggleTask(original.id);
  ASSERT_EQ(store().tasks().size(), 2u);
  const Task& moved = store().tasks()[0];
  const Task& copy = store().tasks()[1];
  EXPECT_FALSE(moved.done);
  EXPECT_EQ(moved.dueDate, local(3, 2, 9));
  EXPECT_EQ(moved.endDate, local(3, 2, 10));
  EXPECT_EQ(moved.recurringSourceId, original.id);
  EXPECT_TRUE(moved.recurrence);
  EXPECT_TRUE(copy.done);
  EXPECT_NE(copy.id, original.id);
  EXPECT_EQ(copy.dueDate, local(3, 1, 9));
  EXPECT_EQ(copy.endDate, local(3, 1, 10));
  EXPECT_FALSE(copy.recurrence);
  EXPECT_EQ(copy.recurringSourceId, original.id);
  EXPECT_EQ(copy.lastCompletedAt, fake.clock.now());
  EXPECT_EQ(copy.createdAt, original.createdAt);
  EXPECT_EQ(copy.tags, original.tags);

  // The same id completes the next occurrence, appending a copy at the 2 March time.
  store().toggleTask(original.id);
  ASSERT_EQ(store().tasks().size(), 3u);
  EXPECT_EQ(store().tasks()[2].recurringSourceId, original.id);
  EXPECT_EQ(store().tasks()[2].dueDate, local(3, 2, 9));
}

TEST_F(TaskStoreTest, ASeriesEndsWhenTheNextOccurrenceWouldPassItsUntilMoment) {
  const struct {
    time::Instant until;
    bool ends;
  } cases[] = {{local(3, 5, 23, 59), true}, {local(3, 6, 9), false}, {local(3, 6, 9).plusMs(-1), true}};
  for (const auto& c : cases) {
    const std::string id = add({{"dueDate", iso(local(3, 5, 9))},
                                {"recurrence", {{"frequency", "daily"}, {"untilDate", iso(c.until)}}}})
                               .id;
    const std::size_t before = store().tasks().size();
    store().toggleTask(id);
    const Task& task = *store().findTask(id);
    EXPECT_EQ(task.done, c.ends) << iso(c.until);
    EXPECT_EQ(store().tasks().size(), before + (c.ends ? 0 : 1));
    EXPECT_EQ(task.dueDate, c.ends ? local(3, 5, 9) : local(3, 6, 9));
    // An ended series is marked done in place, keeps its rule and gains no copy.
    if (c.ends) {
      EXPECT_TRUE(task.recurrence);
      EXPECT_EQ(task.lastCompletedAt, fake.clock.now());
    }
  }
}

TEST_F(TaskStoreTest, CompletionClicksWhenSoundsAreOnAndReopeningIsSilent) {
  const std::string id = add({}).id;
  store().toggleTask(id);
  ASSERT_EQ(eventCount("play-sound"), 1u);
  // Asked before the change is announced.
  EXPECT_EQ(fake.events.events[1].second, json({{"ref", "builtin:happy"}, {"volume", 80}}));
  EXPECT_EQ(fake.events.events[2].first, "store-changed");
  // Reopening plays no sound.
  store().toggleTask(id);
  EXPECT_FALSE(store().tasks().front().done);
  EXPECT_EQ(eventCount("play-sound"), 1u);

  // With sounds off, completing is silent as well.
  settings_->setAudioPrefs({{"soundEnabled", false}});
  store().toggleTask(id);
  EXPECT_TRUE(store().tasks().front().done);
  EXPECT_EQ(eventCount("play-sound"), 1u);
}

TEST_F(TaskStoreTest, ReadOnlyTasksRefuseEveryChangeButRemoval) {
  // The fifth field is the category, which removeCategoryFromAllTasks later clears.
  const auto counts = store().importIcsTasks({{"Standup", "uid-1", local(3, 1, 9), std::nullopt, "Work", {}, {}}});
  EXPECT_EQ(counts.imported, 1);
  const Task imported = store().tasks().front();
  const std::string id = imported.id;
  store().updateTask(id, input({{"title", "Changed"}}));
  store().setTaskSchedule(id, local(4, 1, 9), std::nullopt);
  store().setTaskCategory(id, "Other");
  store().setTaskBlock(id, "Morning");
  store().setTaskTags(id, std::vector<std::string>{"t"});
  store().toggleTask(id);
  store().duplicateTask(id);
  // Each call above is refused for an imported task, leaving it unchanged and playing no sound.
  EXPECT_EQ(store().tasks(), std::vector<Task>{imported});
  EXPECT_EQ(eventCount("play-sound"), 0u);

  // Clearing a category by name, matched without regard to case or spaces, and removal are the
  // only changes an imported task accepts.
  store().removeCategoryFromAllTasks(" work ");
  EXPECT_FALSE(store().tasks().front().category);
  store().removeTask(id);
  EXPECT_TRUE(store().tasks().empty());
}

TEST_F(TaskStoreTest, SettersStampTheTaskAndNormaliseTheirValues) {
  const std::string id = add({}).id;
  fake.clock.advance(5000);
  store().setTaskSchedule(id, local(3, 2, 9), local(3, 2, 8));
  // setTaskSchedule does not drop an end before the due time, whereas updateTask does.
  EXPECT_EQ(store().tasks().front().endDate, local(3, 2, 8));  // taken as given
  store().setTaskBlock(id, "  Late \t Night ");
  // Tags are trimmed, their case-insensitive duplicate dropped and the empty one removed, and a
  // blank category clears it.
  store().setTaskTags(id, std::vector<std::string>{" x ", "X", ""});
  store().setTaskCategory(id, "  ");
  const Task& task = store().tasks().front();
  EXPECT_EQ(task.block, "Late Night");
  EXPECT_EQ(task.tags, std::vector<std::string>{"x"});
  EXPECT_FALSE(task.category);
  EXPECT_EQ(task.updatedAt, fake.clock.now());
  // Passing nullopt clears the tags.
  store().setTaskTags(id, std::nullopt);
  EXPECT_TRUE(store().tasks().front().tags.empty());
}

TEST_F(TaskStoreTest, RemovalRecordsEachIdentifierOnceAndTheSyncClearsIt) {
  const std::string id = add({}).id;
  store().removeTask(id);
  // A second removal records nothing new, while an id never stored is still recorded for the sync.
  store().removeTask(id);
  store().removeTask("never-existed");
  EXPECT_EQ(store().pendingDeletedIds(), (std::vector<std::string>{id, "never-existed"}));
  // Only the given ids are cleared.
  store().clearPendingDeletedIds({id});
  EXPECT_EQ(store().pendingDeletedIds(), std::vector<std::string>{"never-existed"});
  // Sync state is stored in the same document as the tasks.
  store().setLastPulledAt("2025-03-01T00:00:00.000Z");
  EXPECT_EQ(storedDocument()["state"]["lastPulledAt"], "2025-03-01T00:00:00.000Z");
  EXPECT_EQ(storedDocument()["state"]["pendingDeletedIds"], json::array({"never-existed"}));
}

TEST_F(TaskStoreTest, DuplicateFollowsItsOriginalAsAFreshOpenTask) {
  const std::string first =
      add({{"title", "First"}, {"dueDate", iso(local(3, 1, 9))}, {"recurrence", {{"frequency", "weekly"}}}}).id;
  add({{"title", "Second"}});
  store().toggleTask(first);  // now a series task with a recurringSourceId and a done copy at the end
  fake.clock.advance(7000);
  // Many copies in one place run out of room between positions; the order must survive.
  for (int i = 0; i < 25; ++i) store().duplicateTask(first);
  const auto& tasks = store().tasks();
  ASSERT_EQ(tasks.size(), 28u);
  // Every copy goes right after the original, ahead of Second and of the done copy at the end.
  EXPECT_EQ(tasks[0].id, first);
  const Task& copy = tasks[1];
  // A copy is open and detached from its series source and its completion, keeps the rule and the
  // due date, and is stamped at the current time.
  EXPECT_FALSE(copy.done);
  EXPECT_FALSE(copy.recurringSourceId);
  EXPECT_FALSE(copy.lastCompletedAt);
  EXPECT_TRUE(copy.recurrence);
  EXPECT_EQ(copy.dueDate, tasks[0].dueDate);
  EXPECT_EQ(copy.createdAt, fake.clock.now());
  EXPECT_EQ(tasks[26].title, "Second");
  EXPECT_TRUE(tasks[27].done);
  // An unknown id changes nothing.
  store().duplicateTask("unknown");
  EXPECT_EQ(store().tasks().size(), 28u);
}

TEST_F(TaskStoreTest, ImportSkipsBlankTitlesAndKnownUids) {
  // The second u1 is skipped as already known, and the blank title is skipped too. A blank
  // category gives none, and the location fills both metadata and classLocation.
  const std::deque<ImportedEvent> file = {
      {"A", "u1", local(3, 1, 9), local(3, 1, 10), " ", " About ", " Hall "},
      {"A again", "u1", local(3, 1, 9), {}, {}, {}, {}},
      {"  ", "u2", local(3, 1, 9), {}, {}, {}, {}},
  };
  const auto first = store().importIcsTasks(file);
  EXPECT_EQ(first.imported, 1);
  EXPECT_EQ(first.skipped, 2);
  const Task& task = store().tasks().front();
  EXPECT_EQ(task.kind, Kind::Ics);
  EXPECT_FALSE(task.category);
  EXPECT_EQ(task.description, "About");
  EXPECT_EQ(task.metadata.location, "Hall");
  EXPECT_EQ(task.classLocation, "Hall");
  EXPECT_EQ(store().importIcsTasks(file).imported, 0);
  add({});
  // Only imported tasks are removed, and no pending deletions are recorded.
  EXPECT_EQ(store().removeAllIcsTasks(), 1);
  EXPECT_EQ(store().tasks().size(), 1u);
  EXPECT_TRUE(store().pendingDeletedIds().empty());
  const auto revision = store().revision();
  // A call that removes nothing leaves the revision unchanged.
  EXPECT_EQ(store().removeAllIcsTasks(), 0);
  EXPECT_EQ(store().revision(), revision);
}

TEST_F(TaskStoreTest, ImportKeepsTheFirstHolderOfEachUid) {
  // Storage may already hold a UID twice (two machines imported the same file).
  Task held;
  held.kind = Kind::Ics;
  held.title = "Held";
  held.icsUid = "dup";
  for (const char* id : {"h1", "h2"}) {
    held.id = id;
    // Both copies are added under their own ids although they share a UID.
    store().upsertFromRemote(held);
  }
  const std::deque<ImportedEvent> file = {
      {"Known", "dup", local(3, 1, 9), {}, {}, {}, {}},
      {" ", "u3", local(3, 1, 9), {}, {}, {}, {}},  // a blank title claims no UID
      {"First", " u3 ", local(3, 1, 9), {}, {}, {}, {}},
      {"Second", "u3", local(3, 1, 9), {}, {}, {}, {}},
      {"No UID", "", local(3, 1, 9), {}, {}, {}, {}},
      {"No UID either", " ", local(3, 1, 9), {}, {}, {}, {}},
  };
  const auto counts = store().importIcsTasks(file);
  // dup is skipped as held and the blank title is skipped. " u3 " is trimmed, so First claims u3
  // and Second is skipped, while the events with an empty or blank UID are all imported.
  EXPECT_EQ(counts.imported, 3);
  EXPECT_EQ(counts.skipped, 3);
  const auto& tasks = store().tasks();
  ASSERT_EQ(tasks.size(), 5u);
  EXPECT_EQ(tasks[2].title, "First");
  EXPECT_EQ(tasks[2].icsUid, "u3");
  EXPECT_EQ(tasks[3].title, "No UID");
  EXPECT_EQ(tasks[4].title, "No UID either");
}

TEST_F(TaskStoreTest, RemoteCopiesReplaceInPlaceWithoutNewStamps) {
  const std::string id = add({{"title", "Local"}}).id;
  add({{"title", "Other"}});
  Task remote = store().tasks().front();
  remote.title = "Remote";
  remote.updatedAt = time::Instant{5};
  // The remote copy replaces the front task in place and keeps its own updatedAt.
  store().upsertFromRemote(remote);
  EXPECT_EQ(store().tasks().front(), remote);
  remote.id = "new";
  // An unknown id is appended at the end.
  store().upsertFromRemote(remote);
  EXPECT_EQ(store().tasks().back().id, "new");
  // Removal from the remote queues no pending deletion.
  store().removeFromRemote(id);
  EXPECT_EQ(store().tasks().size(), 2u);
  EXPECT_TRUE(store().pendingDeletedIds().empty());
}

TEST_F(TaskStoreTest, LoadsLooseDocumentsAndReportsWhatItSetsAside) {
  // The document mixes a task without an id, an element that is not an object, a numeric pending
  // id and a numeric lastPulledAt.
  fake.storage.setItem(kTasksKey, json({{"state",
                                         {{"tasks", json::array({{{"title", "No id"}, {"categoryId", "c1"}}, 3})},
                                          {"categories", json::array({{{"id", "c1"}, {"name", "Gym"}}})},
                                          {"pendingDeletedIds", json::array({"a", 1})},
                                          {"lastPulledAt", 12}}},
                                        {"version", 0}})
                                      .dump());
  ASSERT_EQ(store().tasks().size(), 1u);
  EXPECT_EQ(store().tasks()[0].category, "Gym");
  // The task without an id is kept and given a fresh id, and its categoryId resolves to Gym.
  EXPECT_FALSE(store().tasks()[0].id.empty());
  EXPECT_EQ(store().pendingDeletedIds(), std::vector<std::string>{"a"});
  EXPECT_FALSE(store().lastPulledAt());
  for (const char* text :
       {"without a usable id", "not an object", "pending deletion", "lastPulledAt", "legacy category"})
    EXPECT_TRUE(fake.console.contains(text)) << text;
  // What was left out is not lost: the document as it was stored is kept aside once.
  ASSERT_EQ(fake.storage.keptAside().size(), 1u);
  EXPECT_EQ(fake.storage.keptAside()[0].second, *fake.storage.getItem(kTasksKey));
  ASSERT_EQ(fake.health.notices().size(), 1u);
  EXPECT_NE(fake.health.notices()[0].find("left out"), std::string::npos);
}

TEST_F(TaskStoreTest, ADocumentTakenWholeIsNotKeptAside) {
  const json task = {{"id", "a"},
                     {"title", "A"},
                     {"done", false},
                     {"createdAt", "2025-01-01T09:00:00.000Z"},
                     {"updatedAt", "2025-01-01T09:00:00.000Z"}};
  fake.storage.setItem(
      kTasksKey,
      json({{"state", {{"tasks", json::array({task})}, {"categories", json::array()}}}, {"version", 0}}).dump());
  // Every part is readable, so nothing is kept aside and no notice is given.
  EXPECT_EQ(store().tasks().size(), 1u);
  EXPECT_TRUE(fake.storage.keptAside().empty());
  EXPECT_TRUE(fake.health.notices().empty());
}

TEST_F(TaskStoreTest, BrokenOrForeignDocumentsStartEmptyAndAreReplacedByTheNextChange) {
  // One document is cut-off JSON, and the other carries version 1 instead of 0.
  for (const std::string& text :
       {std::string("{\"state\":"),
        json({{"state", {{"tasks", json::array({{{"id", "x"}}})}}}, {"version", 1}}).dump()}) {
    fakes::FakeServices other;
    auto services = other.services();
    state::SettingsStore settings(services, false);
    DocumentTaskRows rows(services);
    other.storage.setItem(kTasksKey, text);
    TaskStore tasks(services, settings, rows);
    EXPECT_TRUE(tasks.tasks().empty());
    EXPECT_EQ(other.storage.getItem(kTasksKey), text);  // kept until a change
    tasks.addTask(input({}));
    EXPECT_EQ(json::parse(*other.storage.getItem(kTasksKey))["state"]["tasks"].size(), 1u);
    // ... and, before that, aside, where the person is told to find it.
    ASSERT_EQ(other.storage.keptAside().size(), 1u);
    EXPECT_EQ(other.storage.keptAside()[0].second, text);
    EXPECT_EQ(other.health.notices().size(), 1u);
  }
}

TEST_F(TaskStoreTest, EveryChangeReportsWhetherItWasStored) {
  add({{"title", "Stored"}});
  EXPECT_TRUE(fake.health.ok());
  EXPECT_EQ(fake.health.failures(), 0u);

  fakes::FakeServices other;
  // With this storage, each change, the add and then the toggle, is reported as a failure, while
  // the tasks stay in memory.
  MemoryKeyValueStore unavailable(false);
  Services services{unavailable,  other.health, other.clock, other.scheduler, other.console,
                    other.events, other.ids,    other.zone,  other.locale};
  state::SettingsStore settings(services, false);
  DocumentTaskRows rows(services);
  TaskStore tasks(services, settings, rows);
  tasks.addTask(input({{"title", "Kept in memory"}}));
  tasks.toggleTask(tasks.tasks()[0].id);
  EXPECT_EQ(tasks.tasks().size(), 1u);
  EXPECT_EQ(other.health.failures(), 2u);
  EXPECT_FALSE(other.health.ok());
}

}  // namespace
