/*
 * Reads, fills and saves the form of a class task on the classes page. readClassForm checks the
 * page's JSON into a ClassForm, and classFormOf fills that form from a stored task. classSaveInput
 * turns an edited form back into a TaskInput that copies the task's other fields. An emptied
 * course, location or grade keeps the old value, and a moved due keeps the old length.
 */
#include "core/classes/class_form.h"

#include <array>
#include <utility>

#include "core/classes/class_schedule.h"
#include "core/tasks/date_format.h"
#include "core/tasks/date_parse.h"
#include "core/text/unicode_text.h"

namespace morrowly::classes {
namespace {

using tasks::Task;

std::optional<std::string> textOf(const tasks::OptionalText& field) {
  return field ? std::optional(*field) : std::nullopt;
}

// A field emptied on the form keeps what the task had.
std::optional<std::string> typedOrOld(std::optional<std::string> typed, std::string old) {
  if (typed) return typed;
  // An empty old value counts as none, so emptying a field that was never set leaves it unset.
  return old.empty() ? std::nullopt : std::optional(std::move(old));
}

// The old length after the new due when the task had a due and a later end; the old end
// otherwise (the store drops one before the due); none without a due.
std::optional<time::Instant> endFor(const Task& task, std::optional<time::Instant> due) {
  if (!due) return std::nullopt;
  if (task.dueDate && task.endDate && *task.endDate > *task.dueDate) {
    // An old due of 9:00 ending 10:30, moved to 14:00, ends at 15:30.
    return due->plusMs(task.endDate->ms - task.dueDate->ms);
  }
  return task.endDate;
}

}  // namespace

Result<ClassForm> readClassForm(const nlohmann::json& value) {
  if (!value.is_object()) return Error{"a class form must be an object"};
  ClassForm form;
  // Each key is paired with the member it fills, so one loop reads all five fields.
  const std::array<std::pair<const char*, std::string*>, 5> fields{{{"title", &form.title},
                                                                    {"course", &form.course},
                                                                    {"due", &form.due},
                                                                    {"location", &form.location},
                                                                    {"grade", &form.grade}}};
  for (const auto& [key, target] : fields) {
    const auto it = value.find(key);
    // An absent or null member leaves its field as an empty string.
    if (it == value.end() || it->is_null()) continue;
    // Reading stops at the first non-text member, and the error names its key.
    if (!it->is_string()) return Error{std::string(key) + " must be text"};
    *target = it->get<std::string>();
  }
  return form;
}

ClassForm classFormOf(const Task& task, const time::Zone& zone) {
  // Fields the task lacks show as empty text, including a missing due.
  return {task.title, task.category.value_or(""), task.dueDate ? tasks::toInputText(*task.dueDate, zone) : "",
          classLocation(task), classGrade(task)};
}

std::optional<tasks::TaskInput> classSaveInput(const Task& task, const ClassForm& form, const Here& here) {
  auto title = text::normalizeNameText(form.title);
  // A title that normalizes to nothing makes no update at all.
  if (!title) return std::nullopt;
  const auto course = text::normalizeNameText(form.course);
  const auto location = text::normalizeNameText(form.location);
  const auto grade = text::normalizeNameText(form.grade);

  tasks::TaskInput input;
  input.kind = tasks::Kind::Class;
  input.title = std::move(*title);
  // Due text that does not parse yields no due, and endFor then gives no end, clearing both.
  input.dueDate = tasks::parseDateTime(text::trimmed(form.due), here.now, here.zone, here.locale);
  input.endDate = endFor(task, input.dueDate);
  input.priority = task.priority;
  input.critical = task.critical;
  input.block = textOf(task.block);
  // A task without a category passes "", so an emptied course stays unset.
  input.category = typedOrOld(course, task.category.value_or(""));
  input.description = textOf(task.description);
  input.notes = textOf(task.notes);
  input.tags = task.tags;
  input.classLocation = typedOrOld(location, classLocation(task));
  input.classGrade = typedOrOld(grade, classGrade(task));
  // Metadata repeats the location and grade chosen above, so both places hold the same values.
  input.metadata = {input.classLocation, input.classGrade};
  // The rule is copied, so the saved class keeps repeating as before.
  input.recurrence = task.recurrence ? std::optional(*task.recurrence) : std::nullopt;
  return input;
}

}  // namespace morrowly::classes
