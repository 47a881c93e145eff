/*
 * Builds the home focus card's task list and header texts. The list comes from the block panel's
 * filter, given the active block, and that block is none in the all-day mode. The count and title
 * helpers only read the list or block name handed to them.
 */
#include "core/home/focus_cards.h"

#include <algorithm>

#include "core/tasks/today_lists.h"

namespace morrowly::home {

std::vector<tasks::Task> homeBlockTasks(const HomeContext& context) {
  // activeBlock passes no block in the all-day mode, so this one call serves both modes.
  return tasks::blockPanelTasks(context.tasks, activeBlock(context.mode, context.currentBlock), context.now,
                                context.zone);
}

int activeCount(const std::vector<tasks::Task>& list) {
  // A task counts as active exactly when its done flag is false, whatever its due date.
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](const tasks::Task& t) { return !t.done; }));
}

std::string focusCardTitle(const std::optional<std::string>& activeBlock) {
  return activeBlock ? *activeBlock + " Tasks" : "All Tasks";
}

std::string countLine(std::size_t total, int active) {
  return std::to_string(total) + " total · " + std::to_string(active) + " active";
}

}  // namespace morrowly::home
