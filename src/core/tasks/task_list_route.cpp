/*
 * Maps a path to the task screen it opens, or to a redirect when it names none. Slashes after
 * "/tasks" are dropped, along with one trailing slash, before the rest is matched.
 */
#include "core/tasks/task_list_route.h"

#include "core/blocks/category_slug.h"

namespace morrowly::tasks {
namespace {

constexpr std::string_view kTasks = "/tasks";
constexpr std::string_view kCategories = "categories";

TaskRoute redirectTo(std::string_view path, TaskScreen screen) { return {screen, std::nullopt, std::string(path)}; }

}  // namespace

TaskRoute resolveTaskRoute(std::string_view path) {
  if (!path.starts_with(kTasks)) return redirectTo(kTasks, TaskScreen::List);
  std::string_view rest = path.substr(kTasks.size());
  // Rejects "/tasksfoo", which shares the prefix but does not lie under "/tasks".
  if (!rest.empty() && rest.front() != '/') return redirectTo(kTasks, TaskScreen::List);
  while (rest.starts_with('/')) rest.remove_prefix(1);
  if (rest.ends_with('/')) rest.remove_suffix(1);
  if (rest.empty()) return {};
  if (rest == kCategories) return {TaskScreen::Categories, std::nullopt, std::nullopt};
  // "categoriesfoo" fails here, since the character right after the prefix must be a slash.
  if (!rest.starts_with(kCategories) || rest.substr(kCategories.size(), 1) != "/")
    return redirectTo(kTasks, TaskScreen::List);
  const std::string_view slug = rest.substr(kCategories.size() + 1);
  if (slug.find('/') != std::string_view::npos) return redirectTo(kTasks, TaskScreen::List);
  auto name = blocks::parseCategorySlug(slug);
  // A slug that does not decode sends the user to the categories screen rather than the list.
  if (!name) return redirectTo("/tasks/categories", TaskScreen::Categories);
  return {TaskScreen::Category, std::move(name), std::nullopt};
}

}  // namespace morrowly::tasks
