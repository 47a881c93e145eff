#pragma once

#include <string>
#include <vector>

#include "core/state/settings_store.h"
#include "core/tasks/task.h"
#include "core/tasks/task_list_state.h"
#include "core/time/instant.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

// Every task of the user's own; imported calendar events never show on the task screens.
std::vector<Task> listCandidates(const std::vector<Task>& tasks);

// What the filter lists offer: the blocks the candidates use, and the configured
// categories with those the candidates use.
struct TaskListChoices {
  std::vector<std::string> blocks;
  std::vector<std::string> categories;
};
TaskListChoices taskListChoices(const state::SettingsStore& settings, const std::vector<Task>& candidates,
                                const time::UserLocale& locale);

// The filters without the selected names that no longer occur among the choices (compared
// without regard to case). A locked category stays: its page lists that category's tasks,
// none when there are none.
TaskListFilters keepAvailableChoices(TaskListFilters filters, const TaskListChoices& choices);

// Past work: due on an earlier day (done or not), or done without a due date.
bool isInHistory(const Task& task, time::Instant now, const time::Zone& zone);

bool isTaskShown(const Task& task, const TaskListFilters& filters, time::Instant now, const time::Zone& zone);
std::vector<Task> filterTasks(const std::vector<Task>& candidates, const TaskListFilters& filters, time::Instant now,
                              const time::Zone& zone);

}  // namespace morrowly::tasks
