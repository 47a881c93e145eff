#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morrowly::tasks {

enum class TaskScreen { List, Categories, Category };

// Which task screen a path under "/tasks" opens. A path that names none sends the user
// on instead (replacing the history entry): a category part that does not decode to a
// name goes to "/tasks/categories", anything else to "/tasks".
struct TaskRoute {
  TaskScreen screen = TaskScreen::List;
  std::optional<std::string> category;  // the category page's name
  std::optional<std::string> redirect;
};

TaskRoute resolveTaskRoute(std::string_view path);

}  // namespace morrowly::tasks
