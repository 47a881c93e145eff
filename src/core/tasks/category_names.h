#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/settings_store.h"
#include "core/tasks/task.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

// The number of tasks whose category is the named one, without regard to case.
int countCategoryTasks(const std::vector<tasks::Task>& tasks, const nlohmann::json& name);

// Configured category names and the tasks' categories in one sorted list; a configured
// spelling wins over a task's.
std::vector<std::string> categoryNameChoices(const state::SettingsStore& settings,
                                             const std::vector<tasks::Task>& tasks, const time::UserLocale& locale);

}  // namespace morrowly::tasks
