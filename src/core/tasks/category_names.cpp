/*
 * Counts tasks per category and lists category names from the settings and the tasks, with
 * de-duplication and locale sorting left to blocks::nameChoices.
 */
#include "core/tasks/category_names.h"

#include <algorithm>

#include "core/blocks/category_list.h"
#include "core/blocks/name_choices.h"

namespace morrowly::tasks {

int countCategoryTasks(const std::vector<tasks::Task>& tasks, const nlohmann::json& name) {
  return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [&](const tasks::Task& task) {
    // Tasks without a category never count; whether names match is decided by sameCategory alone.
    return task.category && blocks::sameCategory(*task.category, name);
  }));
}

std::vector<std::string> categoryNameChoices(const state::SettingsStore& settings,
                                             const std::vector<tasks::Task>& tasks, const time::UserLocale& locale) {
  std::vector<std::string> names;
  // Settings names go in first, ahead of the tasks' categories, which is what lets the configured
  // spelling be kept.
  for (auto& category : blocks::listCategories(settings)) names.push_back(std::move(category.name));
  for (const auto& task : tasks) {
    if (task.category) names.push_back(*task.category);
  }
  return blocks::nameChoices(names, locale);
}

}  // namespace morrowly::tasks
