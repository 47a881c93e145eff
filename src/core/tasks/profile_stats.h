#pragma once

#include <string>
#include <vector>

#include "core/tasks/task.h"

namespace morrowly::tasks {

// The profile panel's figures over every task of the store.
struct ProfileStats {
  int totalTasks = 0;
  int completedTasks = 0;
  int openTasks = 0;
  std::string completionRateLabel;  // "67%"; "0%" without tasks
  int categoriesCount = 0;          // distinct trimmed non-empty names, case kept apart
};

ProfileStats profileStats(const std::vector<Task>& tasks);

}  // namespace morrowly::tasks
