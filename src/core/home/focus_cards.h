#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/home/home_context.h"

namespace morrowly::home {

// The tasks of the block the home screen follows (every task while the whole day is
// shown), as the block panel keeps and orders them. The sidebar on home shows the same.
std::vector<tasks::Task> homeBlockTasks(const HomeContext& context);

// How many of the tasks are not done.
int activeCount(const std::vector<tasks::Task>& list);

// "Morning Tasks", or "All Tasks" without an active block.
std::string focusCardTitle(const std::optional<std::string>& activeBlock);
// "5 total · 3 active".
std::string countLine(std::size_t total, int active);

}  // namespace morrowly::home
