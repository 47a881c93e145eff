#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/here.h"
#include "core/base/result.h"
#include "core/tasks/recurrence.h"
#include "core/tasks/task.h"
#include "core/tasks/task_input.h"

namespace morrowly::tasks {

// The one form that creates a task or changes all of its editable fields. The face holds
// the texts as typed and asks these rules what to show and what a save makes of them.

enum class EditorMode { Create, Edit };

// The prefill an opener may give a new task (the calendar gives a day or a time range).
struct EditorOpener {
  std::optional<Kind> kind;
  std::string dueText;
  std::string endText;
  std::string block;
  std::string category;
};

// The form as the person fills it: date and time texts in the date-time field's form
// (yyyy-MM-ddTHH:mm, local), names and tags as typed.
struct EditorForm {
  Kind kind = Kind::Task;
  std::string title;
  std::string dueText;
  std::string endText;
  std::string untilText;
  std::optional<Frequency> repeat;  // nothing: "Does not repeat"
  int interval = 1;                 // 1..365
  std::vector<int> weekdays;        // ISO days, ascending, no repeats
  std::optional<Priority> priority;
  bool critical = false;
  std::string block;
  std::string category;
  std::string tagsText;
  std::string description;
  std::string notes;
  bool detailsOpen = false;

  bool operator==(const EditorForm&) const = default;
};

// The texts of the header and the submit button.
struct EditorTexts {
  std::string_view eyebrow;
  std::string_view heading;
  std::string_view submitText;
};

const EditorTexts& editorTexts(EditorMode mode);

// "Every" holds a whole number from 1 to 365: a typed number is clamped to that range, and
// anything unreadable (text that is not a number, nothing, 0) becomes 1.
int clampInterval(const nlohmann::json& typed);

EditorForm createForm(const EditorOpener& opener);
EditorForm editForm(const Task& task, const time::Zone& zone);

// What the form shows for its current values, and the values as they stand once the
// editor's own corrections are made.
struct EditorView {
  EditorForm form;                     // interval clamped, default weekdays filled in
  std::string_view dueLabel;           // "Due", "Start", "Starts", "Remind At"
  bool showEnd = false;                // "End": events and classes
  bool showRepeat = false;             // "Repeats" and "Repeat until": all kinds but reminders and classes
  bool showSemesterEnd = false;        // "Semester ends": classes
  bool showEvery = false;              // "Every" with its unit word
  std::string_view unitWord;           // "day", "weeks", ...; empty while "Every" is hidden
  std::string_view weekdaysCaption;    // "On days", "Class days"; empty while the grid is hidden
  std::optional<std::string> message;  // a class's validation message
  bool canSubmit = false;
};

// `before` is the form as it was before the change, or nothing when the editor has just
// opened: the weekday list is filled in from the due day only then or when the repeat
// choice, the kind or the due time changed, so that days the person cleared stay cleared.
EditorView editorView(EditorForm form, const EditorForm* before, const Here& here);

// The task input a save hands the store, or why there is none. `editing` is the task
// being changed, whose class facts the form does not show and a save keeps.
Result<TaskInput> buildTaskInput(const EditorForm& form, const Task* editing, const Here& here);

}  // namespace morrowly::tasks
