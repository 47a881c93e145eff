/*
 * Builds the category overview and the status texts for its actions. categoryOverview takes the
 * list candidates among the tasks, gathers their names with the configured ones, counts tasks per
 * name, and marks each name that has a saved record. addCategoryFromOverview normalises the typed
 * name, saves a record only for a new name, and returns a message together with the route of the
 * category's page. The two delete texts phrase the confirmation question and the answer.
 */
#include "core/tasks/category_overview.h"

#include "core/blocks/category_colors.h"
#include "core/blocks/category_list.h"
#include "core/blocks/category_slug.h"
#include "core/blocks/category_token.h"
#include "core/blocks/record_fields.h"
#include "core/tasks/category_names.h"
#include "core/tasks/task_list_filters.h"
#include "core/tasks/task_list_texts.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {
namespace {

// Wraps the name in typographic curly quotes.
std::string inQuotes(std::string_view name) { return "“" + std::string(name) + "”"; }

}  // namespace

CategoryOverview categoryOverview(const state::SettingsStore& settings, const std::vector<Task>& tasks,
                                  const time::UserLocale& locale) {
  // Only list candidates give names and counts, so names carried only by other tasks get no row.
  const std::vector<Task> own = listCandidates(tasks);
  CategoryOverview overview;
  for (auto& name : tasks::categoryNameChoices(settings, own, locale)) {
    CategoryOverviewRow row;
    row.taskCount = tasks::countCategoryTasks(own, name);
    // A name without a saved record gets " · default style" added to its count text.
    row.configured = blocks::findCategory(settings, name).has_value();
    row.countText = taskCountText(static_cast<std::size_t>(row.taskCount)) + (row.configured ? "" : " · default style");
    row.slug = blocks::categorySlug(name);
    row.name = std::move(name);
    overview.rows.push_back(std::move(row));
  }
  const std::size_t count = overview.rows.size();
  // For example, 1 gives "1 category", while 0 or 4 give the plural.
  overview.countText = std::to_string(count) + (count == 1 ? " category" : " categories");
  return overview;
}

AddCategoryOutcome addCategoryFromOverview(state::SettingsStore& settings, std::string_view typed) {
  const auto name = text::normalizeNameText(typed);
  // A name that does not normalise gives an error and no path, so no page is opened.
  if (!name) return {{"Enter a category name.", "error"}, std::nullopt};
  // An existing record is left unchanged, including its colour.
  if (!blocks::findCategory(settings, *name))
    blocks::upsertCategory(settings, {{"name", *name}, {"color", blocks::derivedCategoryColor(*name)}});
  // A name of quote marks alone has no token that reads back; the bare form is the best hint.
  const std::string token = blocks::categoryToken(*name).value_or("@@" + *name);
  return {
      {"Category " + inQuotes(*name) + " ready. Assign it to tasks with " + token + " or the task form.", "success"},
      "/tasks/categories/" + blocks::categorySlug(*name)};
}

StatusText deleteCategoryPrompt(std::string_view name, int taskCount) {
  // A count of zero or less gives the shorter question; 2 gives "...from 2 tasks and deletes its
  // style."
  if (taskCount <= 0) return {"Delete " + inQuotes(name) + "? This removes its saved style.", "info"};
  return {"Delete " + inQuotes(name) + "? This removes the category from " + std::to_string(taskCount) + " task" +
              (taskCount == 1 ? "" : "s") + " and deletes its style.",
          "info"};
}

StatusText deletedCategoryMessage(std::string_view name) { return {"Deleted " + inQuotes(name) + ".", "success"}; }

}  // namespace morrowly::tasks
