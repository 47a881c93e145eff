#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/settings_store.h"
#include "core/tasks/task.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

// Tasks name their block; a name only tasks carry is a block name all the same.

// The distinct block names of the tasks, first spelling kept, sorted by the locale.
std::vector<std::string> taskBlockNames(const std::vector<tasks::Task>& tasks, const time::UserLocale& locale);

// Configured block names and the tasks' block names in one sorted list; a configured
// spelling wins over a task's.
std::vector<std::string> blockNameChoices(const state::SettingsStore& settings, const std::vector<tasks::Task>& tasks,
                                          const time::UserLocale& locale);

// Every task belongs when no block is named; otherwise the task's block must match the
// name without regard to case.
bool taskInBlock(const tasks::Task& task, const std::optional<std::string>& blockName);

}  // namespace morrowly::tasks
