/*
 * Checks the helpers that gather block and category names from tasks and settings, match a task to
 * a block, and count the tasks in a category. Names are compared after trimming and without regard
 * to case, blank names are skipped, and the choice lists are sorted by the given locale. Where
 * settings configure a name, the configured spelling replaces the one the tasks use, and
 * configured names appear even when no task carries them.
 */
#include <gtest/gtest.h>

#include "core/blocks/block_list.h"
#include "core/blocks/category_list.h"
#include "core/tasks/block_names.h"
#include "core/tasks/category_names.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::tasks;

namespace {

// Builds a minimal titled task that carries only the block and category under test.
tasks::Task task(std::optional<std::string> block, std::optional<std::string> category = std::nullopt) {
  tasks::Task t;
  t.title = "Task";
  t.block = std::move(block);
  t.category = std::move(category);
  return t;
}

class TaskNames : public ::testing::Test {
 protected:
  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  time::UserLocale locale = time::UserLocale::named("en_US");
};

}  // namespace

TEST_F(TaskNames, ConfiguredBlockSpellingsComeFirstAndAllAreSortedByTheLocale) {
  // "gym" repeats "Gym" without regard to case, so the first spelling stays. The missing and blank
  // blocks give no name.
  const std::vector<tasks::Task> list = {task("Evening"), task("Gym"), task(std::nullopt), task("gym"), task("  ")};
  EXPECT_EQ(blockNameChoices(settings, list, locale), (std::vector<std::string>{"Evening", "Gym"}));
  EXPECT_EQ(taskBlockNames(list, locale), (std::vector<std::string>{"Evening", "Gym"}));

  // Once "evening" is configured, its lowercase spelling replaces the tasks' "Evening", and the
  // configured Work joins although no task uses it.
  blocks::saveBlocks(settings, json::array({{{"name", "Work"}, {"startMinutes", 540}, {"endMinutes", 1020}},
                                            {{"name", "evening"}, {"startMinutes", 1080}, {"endMinutes", 1320}}}));
  EXPECT_EQ(blockNameChoices(settings, list, locale), (std::vector<std::string>{"evening", "Gym", "Work"}));
}

TEST_F(TaskNames, ATaskBelongsToABlockByItsNameWithoutRegardToCase) {
  const struct {
    std::optional<std::string> taskBlock;
    std::optional<std::string> blockName;
    bool belongs;
  } cases[] = {
      {" morning ", "Morning", true},     {"Morning", "Evening", false}, {std::nullopt, "Morning", false},
      {std::nullopt, std::nullopt, true}, {"Work", std::nullopt, true},
  };
  // A padded task block still matches. When no block name is asked, every task belongs; a task
  // without a block belongs only in that case.
  for (const auto& c : cases) {
    EXPECT_EQ(taskInBlock(task(c.taskBlock), c.blockName), c.belongs)
        << c.taskBlock.value_or("(none)") << " in " << c.blockName.value_or("(none)");
  }
}

TEST_F(TaskNames, CategoryChoicesAndCounts) {
  // The configured "Deep Work" supplies the shown spelling for the task filed under "deep work".
  blocks::saveCategories(settings, json::array({{{"name", "Deep Work"}, {"color", "#6366f1"}}}));
  const std::vector<tasks::Task> list = {task(std::nullopt, "deep work"), task(std::nullopt, "Errands"),
                                         task(std::nullopt, "errands"), task(std::nullopt),
                                         task(std::nullopt, "Admin")};
  EXPECT_EQ(categoryNameChoices(settings, list, locale), (std::vector<std::string>{"Admin", "Deep Work", "Errands"}));
  // Counting trims, ignores case and collapses inner spaces, so " ERRANDS" counts both spellings
  // and "Deep  Work" finds one; an empty name counts nothing.
  EXPECT_EQ(countCategoryTasks(list, " ERRANDS"), 2);
  EXPECT_EQ(countCategoryTasks(list, "Deep  Work"), 1);
  EXPECT_EQ(countCategoryTasks(list, ""), 0);
}
