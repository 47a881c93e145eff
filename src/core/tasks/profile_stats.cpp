#include "core/tasks/profile_stats.h"

#include <set>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {

ProfileStats profileStats(const std::vector<Task>& tasks) {
  ProfileStats stats;
  std::set<std::string> categories;
  for (const Task& task : tasks) {
    ++stats.totalTasks;
    if (task.done) ++stats.completedTasks;
    if (task.category) {
      std::string name = text::trimmed(*task.category);
      if (!name.empty()) categories.insert(std::move(name));
    }
  }
  stats.openTasks = stats.totalTasks - stats.completedTasks;
  stats.categoriesCount = static_cast<int>(categories.size());
  // Whole-number arithmetic rounds halves up exactly (1 of 8 is 13%), where a floating
  // quotient could land just under the half.
  const long long total = stats.totalTasks;
  const long long rate = total == 0 ? 0 : (200LL * stats.completedTasks + total) / (2 * total);
  stats.completionRateLabel = std::to_string(rate) + "%";
  return stats;
}

}  // namespace morrowly::tasks
