/*
 * Gathers block names for choice lists and decides whether a task belongs to a block.
 * De-duplication and locale sorting are left to blocks::nameChoices, which also fixes which
 * spelling survives.
 */
#include "core/tasks/block_names.h"

#include "core/blocks/block_list.h"
#include "core/blocks/block_page.h"
#include "core/blocks/name_choices.h"

namespace morrowly::tasks {

std::vector<std::string> taskBlockNames(const std::vector<tasks::Task>& tasks, const time::UserLocale& locale) {
  std::vector<std::string> names;
  for (const auto& task : tasks) {
    // Tasks without a block add nothing.
    if (task.block) names.push_back(*task.block);
  }
  return blocks::nameChoices(names, locale);
}

std::vector<std::string> blockNameChoices(const state::SettingsStore& settings, const std::vector<tasks::Task>& tasks,
                                          const time::UserLocale& locale) {
  std::vector<std::string> names;
  // Configured names go in before the tasks' names, so with the first spelling kept, the
  // configured spelling is the one that stays.
  for (auto& block : blocks::listBlocks(settings)) names.push_back(std::move(block.name));
  for (auto& name : taskBlockNames(tasks, locale)) names.push_back(std::move(name));
  return blocks::nameChoices(names, locale);
}

bool taskInBlock(const tasks::Task& task, const std::optional<std::string>& blockName) {
  // A task without a block never matches a named block.
  return !blockName || (task.block && blocks::carriesBlock(*task.block, *blockName));
}

}  // namespace morrowly::tasks
