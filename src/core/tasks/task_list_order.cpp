#include "core/tasks/task_list_order.h"

#include <algorithm>
#include <limits>

namespace morrowly::tasks {
namespace {

template <class T>
int threeWay(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// A task without a due date counts as due at the largest possible time.
std::int64_t dueKey(const Task& task) {
  return task.dueDate ? task.dueDate->ms : std::numeric_limits<std::int64_t>::max();
}

int priorityRank(const Task& task) {
  if (!task.priority) return 3;
  switch (*task.priority) {
    case Priority::High: return 0;
    case Priority::Medium: return 1;
    case Priority::Low: return 2;
  }
  return 3;
}

int compareField(const Task& a, const Task& b, TaskSortField field, const time::UserLocale& locale) {
  switch (field) {
    case TaskSortField::DueDate: return threeWay(dueKey(a), dueKey(b));
    case TaskSortField::Title: return locale.compareNames(a.title, b.title);
    case TaskSortField::Priority: return threeWay(priorityRank(a), priorityRank(b));
    case TaskSortField::Critical: return threeWay(!a.critical, !b.critical);
    case TaskSortField::Status: return threeWay(a.done, b.done);
    case TaskSortField::CreatedAt: return threeWay(a.createdAt, b.createdAt);
    case TaskSortField::UpdatedAt: return threeWay(a.updatedAt, b.updatedAt);
  }
  return 0;
}

}  // namespace

int compareTasks(const Task& a, const Task& b, const TaskSort& sort, const time::UserLocale& locale) {
  if (sort.field != TaskSortField::Status && a.done != b.done) return a.done ? 1 : -1;
  int result = compareField(a, b, sort.field, locale);
  if (result == 0) result = locale.compareNames(a.title, b.title);
  return sort.direction == SortDirection::Desc ? -result : result;
}

std::vector<Task> sortTasks(std::vector<Task> tasks, const TaskSort& sort, const time::UserLocale& locale) {
  std::stable_sort(tasks.begin(), tasks.end(),
                   [&](const Task& a, const Task& b) { return compareTasks(a, b, sort, locale) < 0; });
  return tasks;
}

}  // namespace morrowly::tasks
