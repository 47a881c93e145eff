#pragma once

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/tasks/task_editor.h"

namespace morrowly::tasks {

// The editor's values as the face sends and reads them. A form has the members of
// EditorForm; `repeat` is "none", "daily", "weekly" or "monthly", `priority` null or a
// priority's name, `interval` a number or the typed text (clamped as "Every" clamps it).
// A member left out takes its default; a wrong type is refused with a message naming it.
Result<EditorForm> readEditorForm(const nlohmann::json& value);
// An opener: {kind?, dueText?, endText?, block?, category?}.
Result<EditorOpener> readEditorOpener(const nlohmann::json& value);

nlohmann::json toJson(const EditorForm& form);
nlohmann::json toJson(const EditorView& view);
nlohmann::json toJson(const EditorTexts& texts);

// The fixed choice lists: kinds (the five a user picks, with icon and supporting text),
// repeat choices, priorities and the weekday grid's captions and tool tips.
const nlohmann::json& editorChoices();

}  // namespace morrowly::tasks
