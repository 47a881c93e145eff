#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_list_state.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

// A task's place under an order, worked out once: sorting then compares numbers and bytes,
// not texts through the collator at every step.
struct TaskOrderKey {
  bool done = false;
  std::int64_t field = 0;  // the field's value as a number; unused for "title"
  std::string title;       // the title's collation key (case and accents ignored)
};
TaskOrderKey taskOrderKey(const Task& task, const TaskSort& sort, const time::UserLocale& locale);
int compareOrderKeys(const TaskOrderKey& a, const TaskOrderKey& b, const TaskSort& sort);

// Negative when `a` comes first under the order. Open tasks precede done ones in every
// order but "status", whatever the direction; the field decides next, then the title
// (case and accents ignored); "desc" reverses those two steps only.
int compareTasks(const Task& a, const Task& b, const TaskSort& sort, const time::UserLocale& locale);

std::vector<TaskOrderKey> taskOrderKeys(const std::vector<Task>& tasks, const TaskSort& sort,
                                        const time::UserLocale& locale);
// The positions of the keys in order. Stable: keys the order cannot tell apart keep their
// order.
std::vector<std::size_t> orderOfKeys(const std::vector<TaskOrderKey>& keys, const TaskSort& sort);

std::vector<Task> sortTasks(std::vector<Task> tasks, const TaskSort& sort, const time::UserLocale& locale);

}  // namespace morrowly::tasks
