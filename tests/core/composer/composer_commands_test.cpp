/*
 * Checks runCommand, which reads a slash command and acts through the callbacks in CommandContext:
 * toggling, removing, focusing or linking a task, creating categories in the settings store, and
 * moving the calendar day. The fixture records each callback as a string in calls, so a test sees
 * which actions ran and in what order. The outcome carries a toned message, whether to clear the
 * line, an optional new calendar day and a navigation target.
 */
#include "core/composer/composer_commands.h"

#include <gtest/gtest.h>

#include "composer_fixture.h"
#include "core/blocks/category_list.h"

namespace morrowly::composer {
namespace {

tasks::Task task(std::string id, std::string title, bool done = false) {
  tasks::Task t;
  t.id = std::move(id);
  t.title = std::move(title);
  t.done = done;
  return t;
}

class ComposerCommandsTest : public testing::ComposerTest {
 protected:
  // The default calendar day matches the fixture clock's date. Each callback appends its verb and
  // the id or title, writing an empty optional as "none".
  CommandOutcome run(std::string_view line, time::LocalDate calendarDay = {2025, 3, 4}) {
    CommandContext context{
        list,
        calendarDay,
        settings,
        [this](const std::string& id) { calls.push_back("toggle " + id); },
        [this](const std::string& id) { calls.push_back("remove " + id); },
        [this](std::optional<std::string> id) { calls.push_back("focus " + id.value_or("none")); },
        [this](std::optional<std::string> title) { calls.push_back("link " + title.value_or("none")); },
    };
    return runCommand(line, context, env());
  }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  // All three titles differ in case, and two contain "milk", so matching ignores case and the done
  // state decides which task a command picks.
  std::vector<tasks::Task> list{task("a", "Buy MILK", true), task("b", "Buy milk and bread"), task("c", "Call mum")};
  std::vector<std::string> calls;
};

TEST_F(ComposerCommandsTest, HelpListsCommandsWithTheirUsageButNoAliases) {
  const auto outcome = run("/help");
  EXPECT_EQ(outcome.message,
            (ResultMessage{Tone::Neutral,
                           "Commands: /create <name>, /focus <task> | clear, /done <task>, /undo <task>, "
                           "/delete <task>, /day <today|tomorrow|YYYY-MM-DD>, /today, /next, /prev."}));
  EXPECT_FALSE(outcome.clearLine);
}

TEST_F(ComposerCommandsTest, TaskCommandsMatchTheFirstTitleHoldingTheFragment) {
  struct Row {
    const char* line;
    Tone tone;
    const char* text;
    const char* call;  // "" when nothing may change
  };
  // "/DONE milk" skips the done task a and toggles b, while "/undo Milk" looks only at done tasks
  // and takes a. "/delete milk" ignores the done state and takes the first match, a. "/remove"
  // also deletes. The unknown command is echoed in lower case, and a fragment must appear whole in
  // a title.
  const Row rows[] = {
      {"/DONE milk", Tone::Success, "Marked task done.", "toggle b"},
      {"/done", Tone::Error, "No unfinished task matched.", ""},
      {"/done   ", Tone::Error, "No unfinished task matched.", ""},
      {"/done bread crumbs", Tone::Error, "No unfinished task matched.", ""},
      {"/undo Milk", Tone::Success, "Marked task as not done.", "toggle a"},
      {"/undo mum", Tone::Error, "No completed task matched.", ""},
      {"/delete milk", Tone::Success, "Task deleted.", "remove a"},
      {"/remove  MUM ", Tone::Success, "Task deleted.", "remove c"},
      {"/delete xyz", Tone::Error, "No task matched for deletion.", ""},
      {"/", Tone::Error, "Command is empty. Try /help.", ""},
      {"/   ", Tone::Error, "Command is empty. Try /help.", ""},
      {"/Frobnicate now", Tone::Error, "Unknown command: /frobnicate", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    calls.clear();
    const auto outcome = run(row.line);
    EXPECT_EQ(outcome.message, (ResultMessage{row.tone, row.text}));
    // In these rows the line is cleared exactly when the tone is Success.
    EXPECT_EQ(outcome.clearLine, row.tone == Tone::Success);
    EXPECT_EQ(calls,
              std::string_view(row.call).empty() ? std::vector<std::string>{} : std::vector<std::string>{row.call});
  }
}

// Tasks of kind Ics are passed over by /done, /undo and /focus, which fall through to the next
// match or fail. /delete still takes the first match, the imported "i".
TEST_F(ComposerCommandsTest, ReadOnlyTasksAreNeverCompletedReopenedOrFocusedButMayBeDeleted) {
  tasks::Task imported = task("i", "Lecture notes");
  imported.kind = tasks::Kind::Ics;
  tasks::Task importedDone = task("j", "Lecture slides", true);
  importedDone.kind = tasks::Kind::Ics;
  const struct {
    std::vector<tasks::Task> tasks;
    const char* line;
    const char* text;
    std::vector<std::string> calls;
  } rows[] = {
      {{imported, importedDone, task("p", "Lecture prep"), task("r", "Lecture recap", true)},
       "/done lecture",
       "Marked task done.",
       {"toggle p"}},
      {{imported, importedDone, task("p", "Lecture prep"), task("r", "Lecture recap", true)},
       "/undo lecture",
       "Marked task as not done.",
       {"toggle r"}},
      {{imported, importedDone, task("p", "Lecture prep")},
       "/focus lecture",
       "Focusing on \"Lecture prep\". Open Pomodoro or Home to see the timer.",
       {"focus p", "link Lecture prep"}},
      {{imported, importedDone}, "/done lecture", "No unfinished task matched.", {}},
      {{imported, importedDone}, "/undo lecture", "No completed task matched.", {}},
      {{imported, importedDone}, "/focus lecture", "No unfinished task matched. Try a title fragment.", {}},
      {{imported, importedDone}, "/delete lecture", "Task deleted.", {"remove i"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    list = row.tasks;
    calls.clear();
    EXPECT_EQ(run(row.line).message.text, row.text);
    EXPECT_EQ(calls, row.calls);
  }
}

// Focusing calls focus and then link with the title, and sends the user to /pomodoro. "clear" is
// recognised in any case and calls both callbacks with none.
TEST_F(ComposerCommandsTest, FocusSetsOrClearsTheFocusedTaskAndOpensTheTimer) {
  auto outcome = run("/focus MUM");
  EXPECT_EQ(outcome.message.text, "Focusing on \"Call mum\". Open Pomodoro or Home to see the timer.");
  EXPECT_EQ(outcome.navigateTo, "/pomodoro");
  EXPECT_EQ(calls, (std::vector<std::string>{"focus c", "link Call mum"}));

  calls.clear();
  outcome = run("/focus Clear");
  EXPECT_EQ(outcome.message, (ResultMessage{Tone::Success, "Cleared Pomodoro focus."}));
  EXPECT_EQ(calls, (std::vector<std::string>{"focus none", "link none"}));

  EXPECT_EQ(run("/focus").message.text, "Specify a task title fragment, or use /focus clear.");
  EXPECT_EQ(run("/focus buy milk").message.text,
            "Focusing on \"Buy milk and bread\". Open Pomodoro or Home to see the timer.")
      << "a done task is not focused";
  EXPECT_EQ(run("/focus xyz").message,
            (ResultMessage{Tone::Error, "No unfinished task matched. Try a title fragment."}));
}

// With one category present, "Reading" gets #ec4899. An optional leading word "category" is
// dropped and the name trimmed. "reading" then counts as existing regardless of case, giving a
// neutral tone that still clears the line. "Categoryx" keeps its prefix, so three categories
// remain.
TEST_F(ComposerCommandsTest, CreateAddsACategoryWithTheNextPaletteColour) {
  blocks::upsertCategory(settings, {{"name", "Work"}, {"color", "#000000"}});
  auto outcome = run("/create category  Reading ");
  EXPECT_EQ(outcome.message, (ResultMessage{Tone::Success, "Created category \"Reading\"."}));
  EXPECT_TRUE(outcome.clearLine);
  const auto reading = blocks::findCategory(settings, "Reading");
  ASSERT_TRUE(reading);
  EXPECT_EQ(reading->color, "#ec4899");

  outcome = run("/create reading");
  EXPECT_EQ(outcome.message, (ResultMessage{Tone::Neutral, "Category \"reading\" already exists."}));
  EXPECT_TRUE(outcome.clearLine);
  EXPECT_EQ(run("/create").message, (ResultMessage{Tone::Error, "Provide a name: /create <name>"}));
  EXPECT_EQ(run("/create Categoryx").message.text, "Created category \"Categoryx\".");
  EXPECT_EQ(blocks::listCategories(settings).size(), 3u);
}

TEST_F(ComposerCommandsTest, DayCommandsMoveTheCalendarDay) {
  struct Row {
    const char* line;
    time::LocalDate calendarDay;
    std::optional<time::LocalDate> moved;
    const char* text;
  };
  // A month/day without a year takes the next such date on or after the calendar day: 12/25 seen
  // from 26 Dec 2025 becomes 2026, while 12/26 stays. Tomorrow, yesterday and /today count from
  // the clock's 4 March, not the calendar day. The date 2025-02-30 does not parse, and /next and
  // /prev cross year and month ends.
  const Row rows[] = {
      {"/day 12/25", {2025, 12, 26}, time::LocalDate{2026, 12, 25}, "Moved to Friday, 25 Dec 2026."},
      {"/day 12/26", {2025, 12, 26}, time::LocalDate{2025, 12, 26}, "Moved to Friday, 26 Dec 2025."},
      {"/day  TOMORROW ", {2025, 1, 1}, time::LocalDate{2025, 3, 5}, "Moved to Wednesday, 5 Mar 2025."},
      {"/day yesterday", {2025, 1, 1}, time::LocalDate{2025, 3, 3}, "Moved to Monday, 3 Mar 2025."},
      {"/day 2025-02-28", {2025, 1, 1}, time::LocalDate{2025, 2, 28}, "Moved to Friday, 28 Feb 2025."},
      {"/day 2025-02-30", {2025, 1, 1}, std::nullopt, "Could not parse day. Use today, tomorrow, or YYYY-MM-DD."},
      {"/day", {2025, 1, 1}, std::nullopt, "Could not parse day. Use today, tomorrow, or YYYY-MM-DD."},
      {"/today", {2025, 1, 1}, time::LocalDate{2025, 3, 4}, "Moved to today."},
      {"/next", {2025, 12, 31}, time::LocalDate{2026, 1, 1}, "Moved to next day."},
      {"/prev", {2025, 3, 1}, time::LocalDate{2025, 2, 28}, "Moved to previous day."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const auto outcome = run(row.line, row.calendarDay);
    EXPECT_EQ(outcome.calendarDay, row.moved);
    EXPECT_EQ(outcome.message.text, row.text);
    EXPECT_EQ(outcome.clearLine, row.moved.has_value());
  }
}

}  // namespace
}  // namespace morrowly::composer
