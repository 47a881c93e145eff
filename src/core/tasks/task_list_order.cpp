/*
 * Orders tasks by a chosen field and direction. Each task is reduced once to a TaskOrderKey (done
 * flag, numeric field value, and title collation key), and compareOrderKeys ranks two keys.
 * sortTasks stable-sorts indices by those keys, then moves the tasks into the new order.
 */
#include "core/tasks/task_list_order.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace morrowly::tasks {
namespace {

template <class T>
int threeWay(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// A task without a due date counts as due at the largest possible time.
std::int64_t dueKey(const Task& task) {
  // The maximum puts undated tasks after every dated one in ascending order, and first under
  // "desc".
  return task.dueDate ? task.dueDate->ms : std::numeric_limits<std::int64_t>::max();
}

int priorityRank(const Task& task) {
  // High ranks 0 and low ranks 2, so ascending order puts high first; a task with no priority
  // ranks 3, last.
  if (!task.priority) return 3;
  switch (*task.priority) {
    case Priority::High: return 0;
    case Priority::Medium: return 1;
    case Priority::Low: return 2;
  }
  return 3;
}

std::int64_t fieldKey(const Task& task, TaskSortField field) {
  switch (field) {
    case TaskSortField::DueDate: return dueKey(task);
    // Title order gives every task the same field value, which leaves the title key to decide.
    case TaskSortField::Title: return 0;
    case TaskSortField::Priority: return priorityRank(task);
    // Critical tasks rank 0, so they lead in ascending order.
    case TaskSortField::Critical: return task.critical ? 0 : 1;
    case TaskSortField::Status: return task.done ? 1 : 0;
    case TaskSortField::CreatedAt: return task.createdAt.ms;
    case TaskSortField::UpdatedAt: return task.updatedAt.ms;
  }
  return 0;
}

}  // namespace

TaskOrderKey taskOrderKey(const Task& task, const TaskSort& sort, const time::UserLocale& locale) {
  return {task.done, fieldKey(task, sort.field), locale.nameSortKey(task.title)};
}

int compareOrderKeys(const TaskOrderKey& a, const TaskOrderKey& b, const TaskSort& sort) {
  // Under "status" the done flag is compared as the field itself, so the direction applies to it.
  // In every other order done tasks go last whatever the direction, since this return is not
  // negated.
  if (sort.field != TaskSortField::Status && a.done != b.done) return a.done ? 1 : -1;
  int result = threeWay(a.field, b.field);
  if (result == 0) result = threeWay(a.title, b.title);
  // With due dates 5 and 9 under Desc, threeWay gives -1, which is negated to 1, so the task due
  // later comes first.
  return sort.direction == SortDirection::Desc ? -result : result;
}

int compareTasks(const Task& a, const Task& b, const TaskSort& sort, const time::UserLocale& locale) {
  return compareOrderKeys(taskOrderKey(a, sort, locale), taskOrderKey(b, sort, locale), sort);
}

std::vector<TaskOrderKey> taskOrderKeys(const std::vector<Task>& tasks, const TaskSort& sort,
                                        const time::UserLocale& locale) {
  std::vector<TaskOrderKey> keys;
  keys.reserve(tasks.size());
  for (const Task& task : tasks) keys.push_back(taskOrderKey(task, sort, locale));
  return keys;
}

std::vector<std::size_t> orderOfKeys(const std::vector<TaskOrderKey>& keys, const TaskSort& sort) {
  std::vector<std::size_t> order(keys.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return compareOrderKeys(keys[a], keys[b], sort) < 0; });
  return order;
}

std::vector<Task> sortTasks(std::vector<Task> tasks, const TaskSort& sort, const time::UserLocale& locale) {
  std::vector<Task> sorted;
  sorted.reserve(tasks.size());
  for (const std::size_t i : orderOfKeys(taskOrderKeys(tasks, sort, locale), sort))
    sorted.push_back(std::move(tasks[i]));
  return sorted;
}

}  // namespace morrowly::tasks
