/*
 * Checks the profile counts: total, done and open tasks, the completion rate as a rounded percent
 * label, and distinct categories after trimming, with case kept apart.
 */
#include "core/tasks/profile_stats.h"

#include <gtest/gtest.h>

#include "task_list_fixture.h"

namespace morrowly::tasks {
namespace {

using testing::makeTask;

// Marks the first `done` tasks as done, then gives the first tasks the listed categories in order.
// Categories beyond the task count are ignored.
std::vector<Task> tasksWith(int done, int open, std::vector<std::string> categories = {}) {
  std::vector<Task> tasks;
  for (int i = 0; i < done + open; ++i)
    tasks.push_back(makeTask(std::to_string(i), [&](Task& t) { t.done = i < done; }));
  for (std::size_t i = 0; i < categories.size() && i < tasks.size(); ++i) tasks[i].category = categories[i];
  return tasks;
}

TEST(ProfileStats, CountsAndTheRoundedCompletionRate) {
  // The rate is done over total, rounded to the nearest percent with halves up. 2 of 3 gives 67%,
  // 1 of 8 (12.5) gives 13%, and 1 of 200 (0.5) gives 1%. No tasks gives 0%.
  const struct {
    int done, open;
    const char* rate;
  } cases[] = {{0, 0, "0%"}, {0, 3, "0%"}, {2, 1, "67%"}, {1, 2, "33%"}, {1, 7, "13%"}, {3, 0, "100%"}, {1, 199, "1%"}};
  for (const auto& c : cases) {
    const auto stats = profileStats(tasksWith(c.done, c.open));
    EXPECT_EQ(stats.totalTasks, c.done + c.open);
    EXPECT_EQ(stats.completedTasks, c.done);
    EXPECT_EQ(stats.openTasks, c.open);
    EXPECT_EQ(stats.completionRateLabel, c.rate) << c.done << " of " << c.done + c.open;
  }
}

TEST(ProfileStats, CategoriesAreTrimmedAndCountedWithCaseKeptApart) {
  // Work and " Work " merge, work stays separate, the blank one is dropped and Gym counts, which
  // makes three.
  EXPECT_EQ(profileStats(tasksWith(0, 6, {"Work", " Work ", "work", "  ", "Gym"})).categoriesCount, 3);
}

}  // namespace
}  // namespace morrowly::tasks
