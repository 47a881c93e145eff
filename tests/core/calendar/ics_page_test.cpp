/*
 * Tests icsPageView, which builds the ICS import page's texts from the task list, the integrations
 * JSON record and the current place and time, and tests pageViewJson, which writes that view as
 * JSON. The count line and canRemoveAll come from the tasks of kind Ics only. The last-import line
 * comes from lastIcsImportAt and lastIcsImportCount, formatted in the user's zone and locale.
 */
#include <gtest/gtest.h>

#include "core/calendar/ics_page.h"
#include "core/time/user_locale.h"

namespace morrowly::calendar {
namespace {

using nlohmann::json;

// Gives each task an id taken from the list's size so far ("0", "1", …), so ids are distinct
// within one call.
std::vector<tasks::Task> tasksOfKinds(std::initializer_list<tasks::Kind> kinds) {
  std::vector<tasks::Task> list;
  for (const auto kind : kinds) {
    tasks::Task task;
    task.id = std::to_string(list.size());
    task.kind = kind;
    list.push_back(task);
  }
  return list;
}

TEST(IcsPage, SaysHowManyImportsThereAreAndWhenTheLastOneRan) {
  const auto zone = time::Zone::named("America/New_York");
  const auto english = time::UserLocale::named("en_US");
  // In New York on Mar 4 the offset is UTC−5, so the stored 19:30Z reads as 2:30 PM.
  const Here here{*time::parseIsoInstant("2025-03-10T12:00:00.000Z"), zone, english};
  const json lastImport = {{"lastIcsImportAt", "2025-03-04T19:30:00.000Z"}, {"lastIcsImportCount", 3}};
  using enum tasks::Kind;

  struct Case {
    const char* what;
    std::vector<tasks::Task> tasks;
    json integrations;
    IcsPageView expected;
  };
  // The " · 3 added" part appears only for a count above zero. canRemoveAll follows whether any
  // Ics task remains, not the record. An unreadable timestamp drops the last-import line instead
  // of failing, and an empty record gives no line.
  const std::vector<Case> cases = {
      {"nothing yet", tasksOfKinds({Task}), json::object(), {"No ICS events imported yet", std::nullopt, false}},
      {"one import",
       tasksOfKinds({Task, Ics}),
       lastImport,
       {"1 read-only ICS event in Morrowly", "Last import: Mar 4, 2025, 2:30\u202fPM · 3 added", true}},
      {"all duplicates the last time",
       tasksOfKinds({Ics, Ics, Task, Ics}),
       {{"lastIcsImportAt", "2025-03-04T19:30:00.000Z"}, {"lastIcsImportCount", 0}},
       {"3 read-only ICS events in Morrowly", "Last import: Mar 4, 2025, 2:30\u202fPM", true}},
      {"all removed since",
       tasksOfKinds({}),
       lastImport,
       {"No ICS events imported yet", "Last import: Mar 4, 2025, 2:30\u202fPM · 3 added", false}},
      {"a damaged record",
       tasksOfKinds({Ics}),
       {{"lastIcsImportAt", "yesterday"}, {"lastIcsImportCount", 3}},
       {"1 read-only ICS event in Morrowly", std::nullopt, true}},
  };
  for (const auto& c : cases) EXPECT_EQ(icsPageView(c.tasks, c.integrations, here), c.expected) << c.what;

  // An absent last-import line is written as JSON null, not left out.
  EXPECT_EQ(pageViewJson(icsPageView(tasksOfKinds({}), json::object(), here)),
            (json{{"countLine", "No ICS events imported yet"}, {"lastImportLine", nullptr}, {"canRemoveAll", false}}));
}

}  // namespace
}  // namespace morrowly::calendar
