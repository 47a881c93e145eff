#pragma once

#include <optional>
#include <string>

#include "core/base/services.h"
#include "core/tasks/task.h"
#include "core/tasks/task_input.h"

namespace morrowly::tasks {

// The pure halves of the store's operations: each makes the new record, the store places it.

// A new open task with a fresh id, or nothing (and no id used) when the trimmed title is empty.
std::optional<Task> newTask(const TaskInput& input, IdGenerator& ids, time::Instant now);

// Every editable field replaced by the input's (a field missing from the input is
// removed), or nothing when the trimmed title is empty.
std::optional<Task> editedTask(const Task& task, const TaskInput& input, time::Instant now);

// A fresh open copy without its calendar UID, series link or last completion.
Task duplicateOf(const Task& task, std::string id, time::Instant now);

// Fills a blank task as the read-only task for an event of a calendar file (its title
// already known non-blank), taking the event's texts over.
void fillImportedTask(Task& task, ImportedEvent&& event, std::string id, time::Instant now);

}  // namespace morrowly::tasks
