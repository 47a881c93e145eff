/*
 * Tests turning read ICS events into read-only "ics" tasks added after existing ones, with
 * duplicate UIDs skipped. The status texts count imported and skipped events. The integrations
 * store records the last import's count and time under "morrowly-calendar-integrations". The
 * fixture wires one set of fake services through settings, document rows, the task store and the
 * integrations store, with the fake clock fixed at kNow.
 */
#include <gtest/gtest.h>

#include "core/calendar/ics_import.h"
#include "core/state/key_value_store.h"
#include "core/state/settings_store.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_store.h"
#include "support/fakes.h"

namespace morrowly::calendar {
namespace {

// This time is stamped into createdAt, updatedAt and lastIcsImportAt.
const time::Instant kNow = *time::parseIsoInstant("2025-03-01T08:00:00.000Z");

// Builds one VEVENT with CRLF line ends and a fixed UTC start. Extra lines go before END:VEVENT
// and must carry their own CRLF.
std::string event(const std::string& uid, const std::string& summary, const std::string& extra = "") {
  return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nSUMMARY:" + summary + "\r\nDTSTART:20250304T090000Z\r\n" + extra +
         "END:VEVENT\r\n";
}

std::string calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + events + "END:VCALENDAR\r\n";
}

class IcsImport : public ::testing::Test {
 protected:
  // The text is read with the UTC zone, then applied to the task store and the integrations store.
  IcsStatus import(const std::string& text) {
    return applyIcsImport(readIcsText(text, time::Zone::named("UTC")), tasks, integrations);
  }

  fakes::FakeServices fakes;
  Services services = fakes.services();
  state::SettingsStore settings{services, false};
  tasks::DocumentTaskRows rows{services};
  // The task store takes settings and rows, so those members must be declared before it.
  tasks::TaskStore tasks{services, settings, rows};
  IntegrationsStore integrations{services};

  void SetUp() override { fakes.clock.set(kNow); }
};

// The second import skips all three UIDs yet still records an import. The count becomes 0 and the
// time becomes 08:01, one minute after the first.
TEST_F(IcsImport, ImportingTheSameFileTwiceAddsNothingTheSecondTime) {
  const auto file = calendar(event("a", "One") + event("b", "Two") + event("c", "Three"));
  EXPECT_EQ(import(file), (IcsStatus{"success", "Imported 3 ICS events as read-only calendar items."}));
  EXPECT_EQ(integrations.state()["lastIcsImportCount"], 3);

  fakes.clock.advance(60'000);
  EXPECT_EQ(import(file),
            (IcsStatus{"success",
                       "Imported 0 ICS events as read-only calendar items. Skipped 3 duplicate or invalid "
                       "entries."}));
  EXPECT_EQ(tasks.tasks().size(), 3u);
  EXPECT_EQ(integrations.state()["lastIcsImportCount"], 0);
  EXPECT_EQ(integrations.state()["lastIcsImportAt"], "2025-03-01T08:01:00.000Z");
}

// UID and summary are trimmed, and DTEND becomes endDate. LOCATION is kept both under metadata and
// as classLocation. CATEGORIES is stored as its raw text. DESCRIPTION and RRULE leave no field.
// The generated id is compared with itself.
TEST_F(IcsImport, MakesReadOnlyTasksAfterTheExistingOnes) {
  tasks::TaskInput existing;
  existing.title = "Existing";
  tasks.addTask(existing);
  import(calendar(event("  uid-1  ", "  Standup  ",
                        "DTEND:20250304T093000Z\r\nLOCATION:Room 4\r\nCATEGORIES:WORK,MEETING\r\n"
                        "DESCRIPTION:not imported\r\nRRULE:FREQ=DAILY\r\n")));
  ASSERT_EQ(tasks.tasks().size(), 2u);
  EXPECT_EQ(tasks.tasks()[0].title, "Existing");
  const auto stored = tasks::toStoredJson(tasks.tasks()[1]);
  EXPECT_EQ(stored, (nlohmann::json{{"id", stored["id"]},
                                    {"kind", "ics"},
                                    {"title", "Standup"},
                                    {"done", false},
                                    {"createdAt", "2025-03-01T08:00:00.000Z"},
                                    {"updatedAt", "2025-03-01T08:00:00.000Z"},
                                    {"children_tasks", nlohmann::json::array()},
                                    {"dueDate", "2025-03-04T09:00:00.000Z"},
                                    {"endDate", "2025-03-04T09:30:00.000Z"},
                                    {"category", "WORK,MEETING"},
                                    {"metadata", {{"class", {{"location", "Room 4"}}}}},
                                    {"classLocation", "Room 4"},
                                    {"icsUid", "uid-1"}}));
}

// The repeated "a" and the empty UID add up to 2 skipped. "event" is singular for 1 while "items"
// stays plural.
TEST_F(IcsImport, CountsReadingAndDuplicateSkipsTogether) {
  const auto status = import(calendar(event("a", "First") + event("a", "Same UID again") + event("", "No UID")));
  EXPECT_EQ(status.text, "Imported 1 ICS event as read-only calendar items. Skipped 2 duplicate or invalid entries.");
}

// No events at all, only invalid events, and text that is no calendar each give an error. In each
// case no task is added, and the integrations state is neither changed nor written to storage.
TEST_F(IcsImport, AFileWithoutEventsChangesNothing) {
  EXPECT_EQ(import(calendar("")), (IcsStatus{"error", "That file did not contain any calendar events."}));
  EXPECT_EQ(import(calendar(event("", "No UID") + event("x", "  "))),
            (IcsStatus{"error", "No valid events found in that file."}));
  EXPECT_EQ(import("not a calendar at all"), (IcsStatus{"error", "That file did not contain any calendar events."}));
  EXPECT_TRUE(tasks.tasks().empty());
  EXPECT_FALSE(integrations.state().contains("lastIcsImportAt"));
  EXPECT_FALSE(fakes.storage.getItem("morrowly-calendar-integrations"));
}

// Removing nothing is an "info" status rather than "success".
TEST(IcsStatusTexts, CountTheirNouns) {
  EXPECT_EQ(importedStatus(1, 0).text, "Imported 1 ICS event as read-only calendar items.");
  EXPECT_EQ(importedStatus(2, 1).text,
            "Imported 2 ICS events as read-only calendar items. Skipped 1 duplicate or invalid entries.");
  EXPECT_EQ(removedStatus(1), (IcsStatus{"success", "Removed 1 imported ICS event."}));
  EXPECT_EQ(removedStatus(4), (IcsStatus{"success", "Removed 4 imported ICS events."}));
  EXPECT_EQ(removedStatus(0), (IcsStatus{"info", "No imported ICS events to remove."}));
  EXPECT_EQ(unreadableFileStatus(), (IcsStatus{"error", "Could not read that `.ics` file."}));
}

// An empty storage gives the defaults. A stored state is laid over them, so importPastMonths
// becomes 6 while importFutureMonths keeps 12. Marking an import writes the whole state back at
// version 0, and a fresh store reads that same state.
TEST(IntegrationsStore, KeepsDefaultsAndMergesWhatWasStored) {
  fakes::FakeServices fakes;
  auto services = fakes.services();
  {
    IntegrationsStore store(services);
    EXPECT_EQ(store.state(), (nlohmann::json{{"google", {{"connected", false}, {"calendars", nlohmann::json::array()}}},
                                             {"importPastMonths", 3},
                                             {"importFutureMonths", 12}}));
  }
  fakes.storage.setItem(
      "morrowly-calendar-integrations",
      R"({"state":{"importPastMonths":6,"lastIcsImportCount":2,"lastIcsImportAt":"2025-01-01T00:00:00.000Z"},"version":0})");
  IntegrationsStore store(services);
  EXPECT_EQ(store.state()["importPastMonths"], 6);
  EXPECT_EQ(store.state()["importFutureMonths"], 12);
  fakes.clock.set(kNow);
  store.markIcsImportComplete(5);
  const auto stored = nlohmann::json::parse(*fakes.storage.getItem("morrowly-calendar-integrations"));
  EXPECT_EQ(stored["version"], 0);
  EXPECT_EQ(stored["state"], store.state());
  EXPECT_EQ(stored["state"]["lastIcsImportAt"], "2025-03-01T08:00:00.000Z");
  EXPECT_EQ(stored["state"]["lastIcsImportCount"], 5);
  EXPECT_EQ(IntegrationsStore(services).state(), store.state());
}

}  // namespace
}  // namespace morrowly::calendar
