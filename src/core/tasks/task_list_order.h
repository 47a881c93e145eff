#pragma once

#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_list_state.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

// Negative when `a` comes first under the order. Open tasks precede done ones in every
// order but "status", whatever the direction; the field decides next, then the title
// (case and accents ignored); "desc" reverses those two steps only.
int compareTasks(const Task& a, const Task& b, const TaskSort& sort, const time::UserLocale& locale);

// Stable: tasks the order cannot tell apart keep their order.
std::vector<Task> sortTasks(std::vector<Task> tasks, const TaskSort& sort, const time::UserLocale& locale);

}  // namespace morrowly::tasks
