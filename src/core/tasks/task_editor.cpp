/*
 * Turns the editor form's typed texts into what the form shows and what a save stores. editorView
 * and buildTaskInput both parse the three date texts through timesOf and run the same class
 * checks. The view also clamps the interval and fills in default weekdays. createForm and editForm
 * give the starting form, and ruleOf builds a rule as JSON that normalizeRecurrence turns into the
 * stored rule.
 */
#include "core/tasks/task_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/tasks/date_format.h"
#include "core/tasks/date_parse.h"
#include "core/tasks/task_kind.h"
#include "core/tasks/task_tags.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {
namespace {

using nlohmann::json;

constexpr EditorTexts kCreateTexts{"What Needs Doing?", "NEW TASK", "Create Task"};
constexpr EditorTexts kEditTexts{"How Can We Readjust?", "EDIT TASK", "Save Changes"};

// The parsed time points of the form's three date texts; unreadable ones count as empty.
struct FormTimes {
  std::optional<time::Instant> due;
  std::optional<time::Instant> end;
  std::optional<time::Instant> until;
};

// Parses against the caller's now, zone and locale, so relative or partial texts resolve the same
// way in the view and on save.
std::optional<time::Instant> readTime(const std::string& text, const Here& here) {
  return parseDateTime(text, here.now, here.zone, here.locale);
}

FormTimes timesOf(const EditorForm& form, const Here& here) {
  return {readTime(form.dueText, here), readTime(form.endText, here), readTime(form.untilText, here)};
}

// Only classes are checked; the first failing check wins. An until equal to the start passes,
// since only an earlier one is refused.
std::optional<std::string> classMessage(const EditorForm& form, const FormTimes& times) {
  if (form.kind != Kind::Class) return std::nullopt;
  if (!times.due || !times.end) return "Classes require both start and end date/time.";
  if (*times.end <= *times.due) return "Class end time must be after the start time.";
  if (times.until && *times.until < *times.due) return "Semester end must be after the first class occurrence.";
  // Reached only once start, end and order are valid, so a class missing all dates reports the
  // start and end first.
  if (!times.until) return "Set a semester end date so the class recurrence can stop.";
  return std::nullopt;
}

// Weekday lists apply to classes and to weekly repeats.
bool wantsWeekdays(const EditorForm& form) { return form.kind == Kind::Class || form.repeat == Frequency::Weekly; }

std::string_view unitWordOf(Frequency frequency, int interval) {
  const bool one = interval == 1;
  switch (frequency) {
    case Frequency::Daily: return one ? "day" : "days";
    case Frequency::Weekly: return one ? "week" : "weeks";
    case Frequency::Monthly: return one ? "month" : "months";
  }
  // Reached only for a value outside the three frequencies.
  return "";
}

std::optional<std::string> nonEmpty(std::string_view text) {
  std::string clean = text::trimmed(text);
  if (clean.empty()) return std::nullopt;
  return clean;
}

// The rule a save stores; built through normalizeRecurrence, which keeps its invariants.
std::optional<RecurrenceRule> ruleOf(const EditorForm& form, const FormTimes& times, const Here& here) {
  // Without a due date there is no day to step from or to take a default weekday from.
  if (!times.due) return std::nullopt;
  const bool isClass = form.kind == Kind::Class;
  if (!isClass && !form.repeat) return std::nullopt;
  // A class always repeats weekly with interval 1, whatever the form's repeat and interval say.
  const Frequency frequency = isClass ? Frequency::Weekly : *form.repeat;
  json rule{{"frequency", frequency == Frequency::Daily    ? "daily"
                          : frequency == Frequency::Weekly ? "weekly"
                                                           : "monthly"},
            {"interval", isClass ? 1 : std::clamp(form.interval, 1, kMaxInterval)}};
  if (frequency == Frequency::Weekly) {
    // An empty list becomes the due date's ISO weekday in the zone: a Wednesday due date gives
    // [3].
    rule["weekdays"] = form.weekdays.empty() ? json::array({time::isoWeekdayOf(*times.due, here.zone)})
                                             : json(form.weekdays);
  }
  if (times.until) rule["untilDate"] = time::toIso(*times.until);
  return normalizeRecurrence(rule);
}

}  // namespace

const EditorTexts& editorTexts(EditorMode mode) { return mode == EditorMode::Create ? kCreateTexts : kEditTexts; }

// Numbers are taken as they are. Text must be wholly numeric once trimmed, and anything else
// counts as 0. Whole parts below 1 and non-finite values give 1, and the rest are truncated and
// capped: "2.9" gives 2, 0.5 gives 1, and 1000 gives kMaxInterval.
int clampInterval(const json& typed) {
  double value = 0;
  if (typed.is_number()) {
    value = typed.get<double>();
  } else if (typed.is_string()) {
    const std::string text = text::trimmed(typed.get_ref<const std::string&>());
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // strtod stops at the first unread character, so "3x" leaves end short of the text's end and
    // counts as 0, which becomes 1.
    if (text.empty() || end != text.c_str() + text.size()) value = 0;
  }
  // A negative value such as -3 truncates below 1 and also gives 1.
  if (!std::isfinite(value) || std::trunc(value) < 1) return 1;
  return static_cast<int>(std::min(std::trunc(value), static_cast<double>(kMaxInterval)));
}

EditorForm createForm(const EditorOpener& opener) {
  EditorForm form;
  form.kind = opener.kind.value_or(Kind::Task);
  form.dueText = opener.dueText;
  form.endText = opener.endText;
  form.block = opener.block;
  form.category = opener.category;
  // The details section starts open only when the opener prefilled a block or category.
  form.detailsOpen = !form.block.empty() || !form.category.empty();
  return form;
}

EditorForm editForm(const Task& task, const time::Zone& zone) {
  EditorForm form;
  form.kind = task.kind;
  form.title = task.title;
  if (task.dueDate) form.dueText = toInputText(*task.dueDate, zone);
  if (task.endDate) form.endText = toInputText(*task.endDate, zone);
  form.block = task.block.value_or("");
  form.category = task.category.value_or("");
  // Tags are joined with ", ": ["a", "b"] gives "a, b".
  for (const std::string& tag : task.tags) form.tagsText += (form.tagsText.empty() ? "" : ", ") + tag;
  form.description = task.description.value_or("");
  form.notes = task.notes.value_or("");
  form.priority = task.priority;
  form.critical = task.critical;
  if (task.recurrence) {
    form.repeat = task.recurrence->frequency;
    form.interval = task.recurrence->interval;
    form.weekdays = task.recurrence->weekdays;
    // The until date is shown as local input text, like the due and end dates.
    if (task.recurrence->untilDate) form.untilText = toInputText(*task.recurrence->untilDate, zone);
  }
  form.detailsOpen = !form.block.empty() || !form.category.empty() || !form.tagsText.empty() ||
                     !form.description.empty() || !form.notes.empty();
  return form;
}

EditorView editorView(EditorForm form, const EditorForm* before, const Here& here) {
  // Clamped first, so the unit word and the returned form use the same interval.
  form.interval = std::clamp(form.interval, 1, kMaxInterval);
  const FormTimes times = timesOf(form, here);
  // The due times are compared after parsing, so retyping the same moment in another form does not
  // refill the weekdays.
  const bool weekdaysAsked = !before || before->kind != form.kind || before->repeat != form.repeat ||
                             readTime(before->dueText, here) != times.due;
  if (wantsWeekdays(form) && form.weekdays.empty() && weekdaysAsked)
    form.weekdays = {time::isoWeekdayOf(times.due.value_or(here.now), here.zone)};

  const KindInfo& info = kindInfo(form.kind);
  EditorView view;
  view.dueLabel = info.dueLabel;
  view.showEnd = info.hasEnd;
  view.showSemesterEnd = form.kind == Kind::Class;
  view.showRepeat = form.kind != Kind::Class && form.kind != Kind::Reminder;
  // "Every" appears only when the kind allows repeating and a frequency is chosen.
  view.showEvery = info.repeat == RepeatChoice::Yes && form.repeat.has_value();
  if (view.showEvery) view.unitWord = unitWordOf(*form.repeat, form.interval);
  if (form.kind == Kind::Class) view.weekdaysCaption = "Class days";
  else if (view.showEvery && form.repeat == Frequency::Weekly) view.weekdaysCaption = "On days";
  view.message = classMessage(form, times);
  // A blank title or any class message blocks submitting.
  view.canSubmit = !text::isBlank(form.title) && !view.message;
  view.form = std::move(form);
  return view;
}

Result<TaskInput> buildTaskInput(const EditorForm& form, const Task* editing, const Here& here) {
  TaskInput input;
  input.title = text::trimmed(form.title);
  // The trimmed title is checked before any date is parsed.
  if (input.title.empty()) return Error{"A task needs a title."};
  const FormTimes times = timesOf(form, here);
  if (auto message = classMessage(form, times)) return Error{std::move(*message)};

  input.kind = form.kind;
  input.dueDate = times.due;
  // An end before the due time, or without a due time, is dropped rather than refused; an end
  // equal to the due time is kept.
  if (times.due && times.end && *times.end >= *times.due) input.endDate = times.end;
  input.priority = form.priority;
  input.critical = form.critical;
  input.block = nonEmpty(form.block);
  input.category = nonEmpty(form.category);
  input.description = nonEmpty(form.description);
  input.notes = nonEmpty(form.notes);
  input.tags = parseTagList(form.tagsText);
  input.recurrence = ruleOf(form, times, here);
  if (editing) {
    // The form does not show class facts, so an edit carries them over from the task, with the
    // nested ones preferred to the flat ones.
    input.metadata.location = editing->metadata.location ? editing->metadata.location : editing->classLocation;
    input.metadata.grade = editing->metadata.grade ? editing->metadata.grade : editing->classGrade;
  }
  return input;
}

}  // namespace morrowly::tasks
