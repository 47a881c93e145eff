#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/blocks/category_config.h"
#include "core/home/home_context.h"
#include "core/tasks/task_focus.h"
#include "core/tasks/task_store.h"

namespace morrowly::home {

// The sidebar's short task list: the route it is shown on and whether it has room for labels.
struct SidebarRequest {
  std::string route;
  bool showLabels = true;
};

bool isHomeRoute(std::string_view route);      // exactly "/"
bool isCalendarRoute(std::string_view route);  // a path beginning with "/calendar"

// On home the block the home screen follows, elsewhere today's tasks.
std::vector<tasks::Task> sidebarTaskList(std::string_view route, const HomeContext& context);

// "All day" or the block's name on home, "Today" elsewhere.
std::string sidebarScopeLabel(std::string_view route, const std::optional<std::string>& activeBlock);

// Rows can be dragged onto the focus card from home and onto the calendar from its pages;
// imported events never.
std::optional<tasks::DragIntent> rowDragIntent(std::string_view route, const tasks::Task& task);

// A row's second line: the category with a stored record (matched exactly, case and all)
// and the duration; none when it has neither.
struct RowDetail {
  std::optional<blocks::CategoryConfig> category;
  std::optional<std::string> duration;
};
std::optional<RowDetail> rowDetail(const tasks::Task& task, const std::vector<blocks::CategoryConfig>& categories);

// Everything the panel draws, every text made:
//  {onHome, scopeLabel, activeCount, activeText, tasks: [row...], emptyText, addButton, menu}
nlohmann::json sidebarTasks(const SidebarRequest& request, const HomeContext& context,
                            const std::optional<std::string>& focusedTaskId);

// The row menu's "Delete": removes the task and, when it was focused, clears the focus at once.
void deleteTask(tasks::TaskStore& store, tasks::TaskFocusStore& focus, std::string_view id);

}  // namespace morrowly::home
