#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_focus.h"

namespace morrowly::home {

// The task the focus card should focus, given its list and the focus now: the chosen task
// while it is one of the list and open, else the list's first open task, else none. So
// the card moves on by itself when its task is completed, deleted or leaves the list.
std::optional<std::string> focusFor(const std::vector<tasks::Task>& list, const std::optional<std::string>& id);

// Sets the store's focus to focusFor; the store announces only a real change.
void applyFocusChoice(tasks::TaskFocusStore& focus, const std::vector<tasks::Task>& list);

// The task of the list with that id, if any.
const tasks::Task* taskInList(const std::vector<tasks::Task>& list, const std::optional<std::string>& id);

}  // namespace morrowly::home
