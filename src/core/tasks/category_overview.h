#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/settings_store.h"
#include "core/tasks/task.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks {

// One row of the category overview. Imported calendar events count nowhere here.
struct CategoryOverviewRow {
  std::string name;
  std::string slug;  // the route part of the category's page
  int taskCount = 0;
  bool configured = false;
  std::string countText;  // "3 tasks", "1 task · default style"
};

struct CategoryOverview {
  std::string countText;  // "1 category", "4 categories"
  std::vector<CategoryOverviewRow> rows;
};

CategoryOverview categoryOverview(const state::SettingsStore& settings, const std::vector<Task>& tasks,
                                  const time::UserLocale& locale);

// A short status text and its tone ("error", "success", "info").
struct StatusText {
  std::string text;
  std::string tone;
};

// The outcome of the "New category" box: the message, and the category's page to open
// when a name was given.
struct AddCategoryOutcome {
  StatusText status;
  std::optional<std::string> path;
};

// Saves a record with the derived colour unless one of that name exists, and says how to
// use the category.
AddCategoryOutcome addCategoryFromOverview(state::SettingsStore& settings, std::string_view typed);

// The question of the first "Delete" press, given how many tasks use the category.
StatusText deleteCategoryPrompt(std::string_view name, int taskCount);
// The answer once the deletion is confirmed and done.
StatusText deletedCategoryMessage(std::string_view name);

inline constexpr std::string_view kNoCategoriesTitle = "No categories yet";
inline constexpr std::string_view kNoCategoriesHint = "Create one above, or assign a category when adding a task.";

}  // namespace morrowly::tasks
