/*
 * Checks that resolveTaskRoute maps each path under /tasks to a screen, a decoded category name or
 * a redirect, printing the failing path beside any mismatch.
 */
#include "core/tasks/task_list_route.h"

#include <gtest/gtest.h>

namespace morrowly::tasks {
namespace {

TEST(TaskRoutes, PathsOpenAScreenOrSendTheUserOn) {
  const struct {
    const char* path;
    TaskScreen screen;
    std::optional<std::string> category;
    std::optional<std::string> redirect;
  } cases[] = {
      {"/tasks", TaskScreen::List, {}, {}},
      {"/tasks/", TaskScreen::List, {}, {}},
      {"/tasks/categories", TaskScreen::Categories, {}, {}},
      {"/tasks/categories/Home%20Office", TaskScreen::Category, "Home Office", {}},
      {"/tasks/categories/%20Gym%20/", TaskScreen::Category, "Gym", {}},
      {"/tasks/categories/%E0%A4%A", TaskScreen::Categories, {}, "/tasks/categories"},
      {"/tasks/categories/%20", TaskScreen::Categories, {}, "/tasks/categories"},
      {"/tasks/elsewhere", TaskScreen::List, {}, "/tasks"},
      {"/tasks/categories/a/b", TaskScreen::List, {}, "/tasks"},
      {"/tasksx", TaskScreen::List, {}, "/tasks"},
  };
  // A redirect still carries the screen of its target. A broken escape such as the cut-off %A, or
  // a category that trims to nothing, falls back to the category list. An unknown or deeper path,
  // or a mere prefix such as /tasksx, falls back to the task list.
  for (const auto& c : cases) {
    const auto route = resolveTaskRoute(c.path);
    EXPECT_EQ(route.screen, c.screen) << c.path;
    EXPECT_EQ(route.category, c.category) << c.path;
    EXPECT_EQ(route.redirect, c.redirect) << c.path;
  }
}

}  // namespace
}  // namespace morrowly::tasks
