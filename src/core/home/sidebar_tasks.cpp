/*
 * Builds the sidebar's task panel as JSON and handles its delete action. The route picks the list:
 * the home block's tasks on exactly "/", today's tasks elsewhere. It also picks the scope label
 * and each row's drag intent. When showLabels is false, the scope, focus chip, row detail, empty
 * text and add label become null, and activeText is the bare number. Categories are matched by
 * exact name against the settings' category list.
 */
#include "core/home/sidebar_tasks.h"

#include <algorithm>

#include "core/base/loose_json.h"
#include "core/blocks/category_list.h"
#include "core/home/focus_cards.h"
#include "core/tasks/date_format.h"
#include "core/tasks/today_lists.h"

namespace morrowly::home {
namespace {

using nlohmann::json;

json detailJson(const RowDetail& detail) {
  const auto& category = detail.category;
  // Every key stays present. A missing category nulls its name and colour, and the dot separator
  // appears only with both a category and a duration.
  return {{"category", category ? json(category->name) : json()},
          {"color", category ? json(category->color) : json()},
          {"separator", category && detail.duration ? json("·") : json()},
          {"duration", nullable(detail.duration)}};
}

json rowJson(const tasks::Task& task, const SidebarRequest& request,
             const std::vector<blocks::CategoryConfig>& categories, const std::optional<std::string>& focusedTaskId) {
  // Comparing the optional with the id is false when no task is focused.
  const bool focused = focusedTaskId == task.id;
  const auto intent = rowDragIntent(request.route, task);
  const auto detail = request.showLabels ? rowDetail(task, categories) : std::nullopt;
  return {{"id", task.id},
          {"title", task.title},
          {"done", task.done},
          {"focused", focused},
          {"focusChip", focused && request.showLabels ? json("Focus") : json()},
          {"detail", detail ? detailJson(*detail) : json()},
          {"dragIntent", intent ? json(*intent == tasks::DragIntent::Focus ? "focus" : "schedule") : json()}};
}

}  // namespace

bool isHomeRoute(std::string_view route) { return route == "/"; }

// A prefix match, so "/calendar/week" and any other path starting with those characters counts.
bool isCalendarRoute(std::string_view route) { return route.starts_with("/calendar"); }

std::vector<tasks::Task> sidebarTaskList(std::string_view route, const HomeContext& context) {
  if (isHomeRoute(route)) return homeBlockTasks(context);
  return tasks::todayTasks(context.tasks, context.now, context.zone);
}

std::string sidebarScopeLabel(std::string_view route, const std::optional<std::string>& activeBlock) {
  if (!isHomeRoute(route)) return "Today";
  return activeBlock.value_or("All day");
}

std::optional<tasks::DragIntent> rowDragIntent(std::string_view route, const tasks::Task& task) {
  // Imported tasks are checked before the route, so they never drag on any route.
  if (tasks::isIcsTask(task)) return std::nullopt;
  if (isHomeRoute(route)) return tasks::DragIntent::Focus;
  if (isCalendarRoute(route)) return tasks::DragIntent::Schedule;
  return std::nullopt;
}

std::optional<RowDetail> rowDetail(const tasks::Task& task, const std::vector<blocks::CategoryConfig>& categories) {
  RowDetail detail;
  if (task.category) {
    const auto it = std::find_if(categories.begin(), categories.end(),
                                 [&](const blocks::CategoryConfig& c) { return c.name == *task.category; });
    // An unknown category name just leaves the category empty.
    if (it != categories.end()) detail.category = *it;
  }
  detail.duration = tasks::formatDuration(task);
  // Example: a task whose category has no record and which has no duration yields none, so its row
  // has no second line.
  if (!detail.category && !detail.duration) return std::nullopt;
  return detail;
}

json sidebarTasks(const SidebarRequest& request, const HomeContext& context,
                  const std::optional<std::string>& focusedTaskId) {
  const bool onHome = isHomeRoute(request.route);
  const auto block = activeBlock(context.mode, context.currentBlock);
  const auto list = sidebarTaskList(request.route, context);
  const auto categories = blocks::listCategories(context.settings);
  const int active = activeCount(list);

  json rows = json::array();
  // Rows keep the list's order, and each is marked focused against the same id.
  for (const tasks::Task& task : list) rows.push_back(rowJson(task, request, categories, focusedTaskId));
  const bool labels = request.showLabels;
  // presetBlock is set only on home, and even there it is null in the all-day mode, where there is
  // no active block.
  return {{"onHome", onHome},
          {"scopeLabel", labels ? json(sidebarScopeLabel(request.route, block)) : json()},
          {"activeCount", active},
          {"activeText", labels ? std::to_string(active) + " active" : std::to_string(active)},
          {"tasks", std::move(rows)},
          {"emptyText", list.empty() && labels ? json("Nothing scheduled.") : json()},
          {"addButton",
           {{"label", labels ? json("Add a task") : json()}, {"presetBlock", onHome ? nullable(block) : json()}}},
          {"menu", json::array({{{"id", "edit-task"}, {"label", "Edit task"}, {"destructive", false}},
                                {{"id", "delete-task"}, {"label", "Delete"}, {"destructive", true}}})}};
}

void deleteTask(tasks::TaskStore& store, tasks::TaskFocusStore& focus, std::string_view id) {
  // The task is removed first. The focus is cleared only when it pointed at this id; otherwise it
  // is left as it was.
  store.removeTask(id);
  if (focus.state().focusedTaskId == id) focus.setFocusedTaskId(std::nullopt);
}

}  // namespace morrowly::home
