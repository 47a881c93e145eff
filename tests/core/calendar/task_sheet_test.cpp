/*
 * Tests the detail sheet and the carried card built for one task in a zone and locale. taskSheet
 * gives the title, a status line, the description, "Label: value" lines for the set fields, a
 * toggle label, a read-only flag, and the stored record as indented JSON metadata. carriedCard
 * gives the title with urgency and due texts. Times use en_US, so a narrow no-break space comes
 * before AM/PM.
 */
#include "core/calendar/task_sheet.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "core/calendar/carried_card.h"

namespace morrowly::calendar {
namespace {

using nlohmann::json;
using testing::CalendarTest;

const std::string kNarrowSpace = "\u202f";  // ICU's English clock puts it before AM/PM

class TaskSheets : public CalendarTest {
 protected:
  time::UserLocale english = time::UserLocale::named("en_US");
};
INSTANTIATE_TEST_SUITE_P(Zones, TaskSheets, ::testing::ValuesIn(morrowly::testing::kTestZones),
                         morrowly::testing::zoneTestName);

TEST_P(TaskSheets, SheetLinesFollowTheFieldsThatAreSet) {
  tasks::Task bare = task("", std::nullopt);
  bare.id = "bare";
  // An empty title shows "Task", and a description of only blanks counts as none.
  bare.description = " \n ";

  tasks::Task full = task("Standup", at(2025, 3, 4, 14, 30), at(2025, 3, 4, 15, 0));
  full.kind = tasks::Kind::Event;
  full.priority = tasks::Priority::High;
  full.block = "Morning";
  full.category = "Work";
  full.tags = {"team", "daily"};
  full.description = "  Room 4\n";
  full.done = true;

  // A 23:59 due is read as date-only, so the status line below shows the date without a clock
  // time; Ics kind makes the sheet read-only.
  tasks::Task dateOnly = task("Pay rent", at(2025, 3, 4, 23, 59));
  dateOnly.kind = tasks::Kind::Ics;

  struct Case {
    const tasks::Task* task;
    const char* title;
    std::string statusLine;
    std::optional<std::string> description;
    std::vector<std::string> lines;
    const char* toggleLabel;
    bool readOnly;
  };
  // Lines come in a fixed order: Priority, Type, Block, Category, then Tags joined with ", ". A
  // done task reads "Completed" and offers "Mark not done".
  const Case cases[] = {
      {&bare, "Task", "Open \u00b7 Due not set", std::nullopt, {"Type: Task"}, "Mark done", false},
      {&full,
       "Standup",
       "Completed \u00b7 Due Mar 4, 2025, 2:30" + kNarrowSpace + "PM",
       "Room 4",
       {"Priority: High", "Type: Event", "Block: Morning", "Category: Work", "Tags: team, daily"},
       "Mark not done",
       false},
      {&dateOnly, "Pay rent", "Open \u00b7 Due Mar 4, 2025", std::nullopt, {"Type: ICS"}, "Mark done", true},
  };
  for (const auto& c : cases) {
    const TaskSheet sheet = taskSheet(*c.task, zone, english);
    EXPECT_EQ(sheet.taskId, c.task->id);
    EXPECT_EQ(sheet.title, c.title);
    EXPECT_EQ(sheet.statusLine, c.statusLine);
    EXPECT_EQ(sheet.description, c.description) << c.title;
    EXPECT_EQ(sheet.lines, c.lines) << c.title;
    EXPECT_EQ(sheet.toggleLabel, c.toggleLabel);
    EXPECT_EQ(sheet.readOnly, c.readOnly);
  }
}

TEST_P(TaskSheets, MetadataIsTheStoredRecordIndentedTwoSpaces) {
  tasks::Task t = task("Caf\u00e9", at(2025, 3, 4, 9, 0));
  t.tags = {"a"};
  // extra holds unknown members, which come after the known ones in the metadata.
  t.extra = {{"type", "legacy"}};
  const std::string metadata = taskSheet(t, zone, english).metadata;
  // The record's own order, not the alphabet: identity first, unknown members last; text
  // is written as it is, not escaped.
  EXPECT_TRUE(metadata.starts_with("{\n  \"id\": \"Caf\u00e9\",\n  \"kind\": ")) << metadata;
  // Nested array items are indented two more spaces.
  EXPECT_NE(metadata.find("\n  \"tags\": [\n    \"a\"\n  ],\n  \"type\": \"legacy\"\n}"), std::string::npos)
      << metadata;
  // Parsing the text back gives exactly toStoredJson, so the metadata copies the stored record in
  // full.
  EXPECT_EQ(json::parse(metadata), tasks::toStoredJson(t));
}

TEST_P(TaskSheets, TheCarriedCardNamesUrgencyAndDue) {
  tasks::Task critical = task("Ship", at(2025, 3, 4, 23, 59));
  critical.critical = true;
  critical.priority = tasks::Priority::High;
  tasks::Task low = task("Tidy", at(2025, 3, 4, 9, 15));
  low.priority = tasks::Priority::Low;
  const tasks::Task undated = task("Someday", std::nullopt);

  struct Case {
    const tasks::Task* task;
    const char* priorityText;
    std::string dueText;
  };
  // Critical overrides the High priority, and a 23:59 due shows the date only. With no due the
  // card reads "No time", and a task left at the helper's default priority reads "NO PRIORITY".
  const Case cases[] = {
      {&critical, "CRITICAL", "Mar 4, 2025"},
      {&low, "LOW PRIORITY", "Mar 4, 2025, 9:15" + kNarrowSpace + "AM"},
      {&undated, "NO PRIORITY", "No time"},
  };
  for (const auto& c : cases) {
    const CarriedCard card = carriedCard(*c.task, zone, english);
    EXPECT_EQ(card.taskId, c.task->id);
    EXPECT_EQ(card.title, c.task->title);
    EXPECT_EQ(card.priorityText, c.priorityText);
    EXPECT_EQ(card.dueText, c.dueText);
  }
}

}  // namespace
}  // namespace morrowly::calendar
