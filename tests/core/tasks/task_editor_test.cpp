/*
 * Tests the task editor's pure functions once per zone in the shared test zone list. editorView
 * turns a form into labels, visibility flags, a blocking message and a form with weekdays filled
 * in. buildTaskInput checks a form and turns it into a TaskInput. editForm and createForm build
 * forms, and toJson with readEditorForm carries a form across as JSON. The fixture pins "now" and
 * an English locale into `here`, and every view or build call receives it. So weekday defaults and
 * local date texts depend only on the zone under test.
 */
#include "core/tasks/task_editor.h"

#include <gtest/gtest.h>

#include "core/tasks/task_editor_event.h"
#include "core/tasks/task_editor_json.h"
#include "core/time/user_locale.h"
#include "support/zones.h"

namespace morrowly::tasks {
namespace {

using nlohmann::json;

// Built once on first use and kept for the whole process, so every test and zone shares one locale
// object.
const time::UserLocale& english() {
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  return locale;
}

// Wednesday 4 March 2026 at noon is "now"; the form's texts are local date-time field values.
class TaskEditor : public testing::InEachZone {
 protected:
  // The base class supplies `zone` before this member is initialised, so `here` carries the zone
  // under test together with the fixed instant and locale.
  Here here{at(2026, 3, 4, 12, 0), zone, english()};

  // The title is always "Lecture", so the title check never fails here; an empty text stands for a
  // field the person left blank.
  static EditorForm form(Kind kind, std::string due = "", std::string end = "", std::string until = "") {
    EditorForm f;
    f.kind = kind;
    f.title = "Lecture";
    f.dueText = std::move(due);
    f.endText = std::move(end);
    f.untilText = std::move(until);
    return f;
  }
  // A failed build is reported as a non-fatal failure, and a default TaskInput comes back instead
  // of calling value() on an error. Later expectations still run and show readable values.
  TaskInput built(const EditorForm& f, const Task* editing = nullptr) const {
    auto input = buildTaskInput(f, editing, here);
    EXPECT_TRUE(input.ok()) << input.error();
    return input.ok() ? input.value() : TaskInput{};
  }
};
// Repeats every TEST_P of this suite for each entry of kTestZones, naming each run with
// zoneTestName.
INSTANTIATE_TEST_SUITE_P(Zones, TaskEditor, ::testing::ValuesIn(testing::kTestZones), testing::zoneTestName);

TEST_P(TaskEditor, EachKindShowsItsOwnFields) {
  struct Case {
    Kind kind;
    std::optional<Frequency> repeat;
    int interval;
    std::string_view dueLabel;
    bool showEnd, showRepeat, showSemesterEnd, showEvery;
    std::string_view unitWord, weekdaysCaption;
  };
  // Counted units take the singular for 1 and the plural otherwise: interval 1 gives "day" and
  // "month", while 2 and 3 give "weeks" and "months". A class shows its end and semester end but
  // no repeat.
  const Case cases[] = {
      {Kind::Task, std::nullopt, 1, "Due", false, true, false, false, "", ""},
      {Kind::Task, Frequency::Daily, 1, "Due", false, true, false, true, "day", ""},
      {Kind::Event, Frequency::Weekly, 2, "Starts", true, true, false, true, "weeks", "On days"},
      {Kind::Habit, Frequency::Monthly, 1, "Starts", false, true, false, true, "month", ""},
      {Kind::Habit, Frequency::Monthly, 3, "Starts", false, true, false, true, "months", ""},
      {Kind::Class, Frequency::Daily, 1, "Start", true, false, true, false, "", "Class days"},
      // A repeat chosen before switching to a reminder is kept but not shown.
      {Kind::Reminder, Frequency::Weekly, 1, "Remind At", false, false, false, false, "", ""},
  };
  for (const auto& c : cases) {
    // Every case has a due time, so the labels and flags are never judged on an undated form.
    EditorForm f = form(c.kind, "2026-03-04T09:00");
    f.repeat = c.repeat;
    f.interval = c.interval;
    const EditorView view = editorView(f, nullptr, here);
    // Failures are tagged with the kind and interval, for example "Class x1".
    SCOPED_TRACE(std::string(kindName(c.kind)) + " x" + std::to_string(c.interval));
    EXPECT_EQ(view.dueLabel, c.dueLabel);
    EXPECT_EQ(view.showEnd, c.showEnd);
    EXPECT_EQ(view.showRepeat, c.showRepeat);
    EXPECT_EQ(view.showSemesterEnd, c.showSemesterEnd);
    EXPECT_EQ(view.showEvery, c.showEvery);
    EXPECT_EQ(view.unitWord, c.unitWord);
    EXPECT_EQ(view.weekdaysCaption, c.weekdaysCaption);
    // The returned form must still hold the repeat, which proves the hidden reminder repeat is
    // kept rather than cleared.
    EXPECT_EQ(view.form.repeat, c.repeat);
  }
}

TEST_P(TaskEditor, AClassNeedsAStartALaterEndAndASemesterEndNotBeforeTheStart) {
  struct Case {
    std::string due, end, until;
    std::optional<std::string> message;
  };
  // End texts that are missing or won't parse give the same "require both" message. An end equal
  // to the start is refused as not after it. A semester end before the first class, or no semester
  // end at all, is refused. Only the last row is accepted.
  const Case cases[] = {
      {"2026-03-02T09:00", "", "2026-06-30T23:59", "Classes require both start and end date/time."},
      {"", "2026-03-02T10:30", "2026-06-30T23:59", "Classes require both start and end date/time."},
      {"2026-03-02T09:00", "not a time", "2026-06-30T23:59", "Classes require both start and end date/time."},
      {"2026-03-02T09:00", "2026-03-02T09:00", "2026-06-30T23:59", "Class end time must be after the start time."},
      {"2026-03-02T09:00", "2026-03-02T10:30", "2026-03-01T23:59",
       "Semester end must be after the first class occurrence."},
      {"2026-03-02T09:00", "2026-03-02T10:30", "", "Set a semester end date so the class recurrence can stop."},
      {"2026-03-02T09:00", "2026-03-02T10:30", "2026-06-30T23:59", std::nullopt},
  };
  for (const auto& c : cases) {
    const EditorForm f = form(Kind::Class, c.due, c.end, c.until);
    const EditorView view = editorView(f, nullptr, here);
    SCOPED_TRACE(c.due + " / " + c.end + " / " + c.until);
    // The view and the builder must agree: canSubmit is true exactly when there is no message, and
    // the build fails exactly then.
    EXPECT_EQ(view.message, c.message);
    EXPECT_EQ(view.canSubmit, !c.message.has_value());
    const auto input = buildTaskInput(f, nullptr, here);
    EXPECT_EQ(input.ok(), !c.message.has_value());
    // The error text is compared only when a failure was expected and happened; an unexpected
    // success is already reported by the check above.
    if (c.message && !input.ok()) {
      EXPECT_EQ(input.error(), *c.message);
    }
  }
  // The same times bind no other kind.
  EXPECT_EQ(editorView(form(Kind::Event, "2026-03-02T09:00"), nullptr, here).message, std::nullopt);
}

TEST_P(TaskEditor, ABlankTitleCannotBeSubmitted) {
  EditorForm f = form(Kind::Task);
  // Blank means no text after trimming spaces, a tab and the ideographic space U+3000, so the
  // trimming must cover that Unicode space and not just ASCII.
  f.title = " \t\u3000";
  EXPECT_FALSE(editorView(f, nullptr, here).canSubmit);
  const auto input = buildTaskInput(f, nullptr, here);
  ASSERT_FALSE(input.ok());
  EXPECT_EQ(input.error(), "A task needs a title.");
}

TEST_P(TaskEditor, AnEmptyWeekdayListTakesTheDueDayWhenTheRepeatTheKindOrTheDueChanges) {
  EditorForm weekly = form(Kind::Task, "2026-03-04T09:00");  // a Wednesday
  weekly.repeat = Frequency::Weekly;
  // 4 March 2026 is a Wednesday, which the list numbers as 3; Friday 6 March is 5.
  EXPECT_EQ(editorView(weekly, nullptr, here).form.weekdays, std::vector<int>{3});

  // Days the person cleared stay cleared until the due time changes.
  EditorForm cleared = weekly;
  // The second argument is the previous form. When the repeat, the kind and the due time all match
  // it, an empty list stays empty.
  EXPECT_TRUE(editorView(cleared, &weekly, here).form.weekdays.empty());
  EditorForm friday = cleared;
  friday.dueText = "2026-03-06T09:00";
  // Only the due time changed from the previous form, so the empty list is filled with the new due
  // day, Friday (5).
  EXPECT_EQ(editorView(friday, &cleared, here).form.weekdays, std::vector<int>{5});

  // Chosen days are never replaced; without a due time today's weekday is taken.
  EditorForm chosen = friday;
  chosen.weekdays = {1, 2};
  // A list that isn't empty comes back unchanged, even with no previous form.
  EXPECT_EQ(editorView(chosen, nullptr, here).form.weekdays, (std::vector<int>{1, 2}));
  EditorForm undated = form(Kind::Class);
  // A class with no due time falls back to the weekday of `here`'s instant, Wednesday 4 March,
  // giving 3.
  EXPECT_EQ(editorView(undated, nullptr, here).form.weekdays, std::vector<int>{3});
  // Only weekly repeats and classes use the list.
  EditorForm daily = weekly;
  daily.repeat = Frequency::Daily;
  // A daily repeat leaves the list empty.
  EXPECT_TRUE(editorView(daily, nullptr, here).form.weekdays.empty());
}

TEST_P(TaskEditor, EveryIsAWholeNumberFromOneTo365) {
  const std::pair<json, int> cases[] = {
      {0, 1},     {500, 365}, {365, 365}, {-4, 1},      {2.9, 2},  {"7", 7},     {" 12 ", 12},
      {"12x", 1}, {"", 1},    {"abc", 1}, {nullptr, 1}, {true, 1}, {"1e9", 365}, {"nan", 1},
  };
  // clampInterval takes JSON of any type. Numbers are held to 1..365 and 2.9 is cut down to 2.
  // Strings are trimmed and must parse whole, so "12x" gives 1, and "1e9" parses and clamps to
  // 365. Null, booleans, empty text, "abc" and "nan" give 1. dump() shows which input failed.
  for (const auto& [typed, expected] : cases) EXPECT_EQ(clampInterval(typed), expected) << typed.dump();
}

TEST_P(TaskEditor, AClassBecomesAWeeklyTaskOnItsDaysUntilTheSemesterEnds) {
  EditorForm f = form(Kind::Class, "2026-03-02T09:00", "2026-03-02T10:30", "2026-06-30T23:59");
  f.weekdays = {1, 4};
  f.repeat = Frequency::Monthly;  // a choice made before switching to a class does not count
  f.interval = 3;
  const TaskInput input = built(f);
  EXPECT_EQ(input.kind, Kind::Class);
  EXPECT_EQ(input.dueDate, at(2026, 3, 2, 9, 0));
  EXPECT_EQ(input.endDate, at(2026, 3, 2, 10, 30));
  ASSERT_TRUE(input.recurrence);
  // The class rule is weekly every 1 on the chosen days, with the semester end as its end,
  // whatever repeat and interval the form holds.
  EXPECT_EQ(*input.recurrence, (RecurrenceRule{Frequency::Weekly, 1, {1, 4}, at(2026, 6, 30, 23, 59)}));
}

TEST_P(TaskEditor, TheInputHoldsOnlyWhatIsPresent) {
  EditorForm f = form(Kind::Event, "2026-03-04T09:00", "2026-03-04T08:00");
  f.title = "  Standup  ";
  f.repeat = Frequency::Weekly;
  f.interval = 2;
  // Tags are split on commas, trimmed and stripped of empty pieces. Duplicates are matched without
  // case and the first spelling is kept, so "work, Work , home,," gives {"work", "home"}.
  f.tagsText = "work, Work , home,,";
  // A whitespace-only block and newline-only notes become absent; the category is trimmed to
  // "School".
  f.block = "  ";
  f.category = " School ";
  f.notes = "\n";
  f.priority = Priority::High;
  f.critical = true;
  const TaskInput input = built(f);
  EXPECT_EQ(input.title, "Standup");
  EXPECT_EQ(input.endDate, std::nullopt);  // before the due time: dropped
  EXPECT_EQ(input.tags, (std::vector<std::string>{"work", "home"}));
  EXPECT_EQ(input.block, std::nullopt);
  EXPECT_EQ(input.category, "School");
  EXPECT_EQ(input.notes, std::nullopt);
  EXPECT_EQ(input.priority, Priority::High);
  EXPECT_TRUE(input.critical);
  // A weekly repeat without chosen days repeats on the due day.
  EXPECT_EQ(input.recurrence, (RecurrenceRule{Frequency::Weekly, 2, {3}, std::nullopt}));

  // A repeat choice without a due time makes no rule; a reminder keeps the choice.
  EditorForm undated = form(Kind::Task);
  undated.repeat = Frequency::Daily;
  // A repeat with no due time produces no rule.
  EXPECT_EQ(built(undated).recurrence, std::nullopt);
  EditorForm reminder = form(Kind::Reminder, "2026-03-04T09:00");
  reminder.repeat = Frequency::Daily;
  // The reminder's daily rule has an empty weekday list, because only weekly repeats fill it.
  EXPECT_EQ(built(reminder).recurrence, (RecurrenceRule{Frequency::Daily, 1, {}, std::nullopt}));
}

TEST_P(TaskEditor, EditingStartsFromTheTaskAndKeepsItsClassFacts) {
  Task task;
  task.id = "t1";
  task.kind = Kind::Class;
  task.title = "Biology";
  task.dueDate = at(2026, 3, 2, 9, 0);
  task.endDate = at(2026, 3, 2, 10, 30);
  task.tags = {"lab", "exam"};
  task.priority = Priority::Low;
  task.metadata.grade = "A";
  task.classLocation = "Room 4";
  task.recurrence = RecurrenceRule{Frequency::Weekly, 1, {1, 4}, at(2026, 6, 30, 23, 59)};

  // editForm writes instants as local "YYYY-MM-DDTHH:MM" texts in the given zone, so they must
  // match the times built by `at` in every zone. Tags are joined with ", " and weekdays come from
  // the recurrence.
  const EditorForm f = editForm(task, zone);
  EXPECT_EQ(f.dueText, "2026-03-02T09:00");
  EXPECT_EQ(f.endText, "2026-03-02T10:30");
  EXPECT_EQ(f.untilText, "2026-06-30T23:59");
  EXPECT_EQ(f.tagsText, "lab, exam");
  EXPECT_EQ(f.weekdays, (std::vector<int>{1, 4}));
  EXPECT_TRUE(f.detailsOpen);

  EditorForm renamed = f;
  renamed.title = "Biology II";
  // The class location and grade are set on the task only, and they reach the built metadata
  // because the task is passed as the one being edited.
  const TaskInput input = built(renamed, &task);
  EXPECT_EQ(input.metadata, (ClassFacts{"Room 4", "A"}));

  // A new task starts empty, or with the opener's prefill; details open for a block or category.
  const EditorForm fresh = createForm({});
  // An empty prefill gives a plain Task with details closed.
  EXPECT_EQ(fresh.kind, Kind::Task);
  EXPECT_FALSE(fresh.detailsOpen);
  const EditorForm prefilled = createForm({Kind::Event, "2026-03-04T09:00", "2026-03-04T10:00", "", "Work"});
  EXPECT_EQ(prefilled.kind, Kind::Event);
  EXPECT_EQ(prefilled.endText, "2026-03-04T10:00");
  EXPECT_TRUE(prefilled.detailsOpen);
  // The heading and submit text depend only on the mode.
  EXPECT_EQ(editorTexts(EditorMode::Create).heading, "NEW TASK");
  EXPECT_EQ(editorTexts(EditorMode::Edit).submitText, "Save Changes");
}

TEST_P(TaskEditor, AnImportedEventShowsOnlyTheFactsItHas) {
  Task task;
  task.kind = Kind::Ics;
  task.title = "Conference";
  task.dueDate = at(2026, 3, 4, 9, 0);
  task.description = "Day one\nDay two";
  task.metadata.location = "Hall B";
  // This value must not appear: the Location fact of an imported event comes from
  // metadata.location.
  task.classLocation = "ignored";
  task.createdAt = at(2026, 3, 1, 8, 0);
  const ReadOnlyEvent event = readOnlyEvent(task, here);
  std::vector<std::string> captions;
  for (const auto& fact : event.facts) captions.emplace_back(fact.caption);
  // Only facts with values are listed, in this fixed order; the task has no end, tags or priority,
  // so none of those appear.
  EXPECT_EQ(captions, (std::vector<std::string>{"When", "Location", "Description", "Imported"}));
  EXPECT_EQ(event.facts[1].value, "Hall B");
  EXPECT_EQ(event.facts[2].value, "Day one\nDay two");
  // The kind is printed in capitals after "Type: ".
  EXPECT_EQ(event.typeLine, "Type: ICS");
}

TEST_P(TaskEditor, TheFormCrossesAsJsonAndWrongTypesAreNamed) {
  EditorForm f = form(Kind::Habit, "2026-03-04T09:00");
  f.repeat = Frequency::Monthly;
  f.interval = 4;
  f.weekdays = {2, 6};
  f.priority = Priority::Medium;
  f.tagsText = "a, b";
  f.detailsOpen = true;
  const auto read = readEditorForm(toJson(f));
  ASSERT_TRUE(read.ok()) << read.error();
  // Every field set above, including the weekdays, priority and open details, must survive the
  // round trip equal.
  EXPECT_EQ(read.value(), f);

  // Each refused value is an object with one badly typed or unknown field, or a value that isn't
  // an object, and the error names the field. "ics" is refused even though Kind::Ics exists,
  // because the editor does not accept that kind.
  const std::pair<json, std::string> refused[] = {
      {{{"kind", "ics"}}, "kind must be one of task, event, class, reminder, habit"},
      {{{"title", 3}}, "title must be text"},
      {{{"repeat", "yearly"}}, "repeat must be none, daily, weekly or monthly"},
      {{{"priority", "urgent"}}, "priority must be low, medium, high or null"},
      {{{"weekdays", 3}}, "weekdays must be a list of weekday numbers"},
      {{{"critical", "yes"}}, "critical must be true or false"},
      {json::array(), "an editor form must be an object"},
  };
  for (const auto& [value, message] : refused) {
    const auto result = readEditorForm(value);
    ASSERT_FALSE(result.ok()) << value.dump();
    EXPECT_EQ(result.error(), message);
  }
  // Values of the right type are accepted even when they are out of range: interval "0" isn't
  // refused. Weekdays are kept to 1..7, de-duplicated and sorted, so {7, 1, 1, 9} becomes {1, 7}.
  EXPECT_EQ(readEditorForm({{"interval", "0"}, {"weekdays", {7, 1, 1, 9}}}).value().weekdays, (std::vector<int>{1, 7}));
}

}  // namespace
}  // namespace morrowly::tasks
