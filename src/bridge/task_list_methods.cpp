#include "bridge/calendar_wire.h"
#include "bridge/composer_env.h"
#include "bridge/method_table.h"
#include "bridge/task_list_wire.h"
#include "core/tasks/block_names.h"
#include "core/blocks/category_list.h"
#include "core/tasks/category_names.h"
#include "core/blocks/record_fields.h"
#include "core/tasks/category_overview.h"
#include "core/tasks/profile_stats.h"
#include "core/tasks/task_list_filters.h"
#include "core/tasks/task_list_order.h"
#include "core/tasks/task_list_route.h"
#include "core/tasks/task_sort_options.h"
#include "core/text/unicode_text.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::tasks;
namespace wire = task_list_wire;

std::vector<Task> tasksAt(const Params& p, std::size_t index) {
  return calendar_wire::taskList(p.any(index), "argument " + std::to_string(index + 1) + " (tasks)");
}

std::string at(std::size_t index, const char* what) { return "argument " + std::to_string(index + 1) + " (" + what + ")"; }

json storedTasks(const std::vector<Task>& list) {
  json out = json::array();
  for (const Task& task : list) out.push_back(toStoredJson(task));
  return out;
}

json statusJson(const StatusText& status) { return {{"text", status.text}, {"tone", status.tone}}; }

json sortOptionsJson() {
  json taskOrders = json::array();
  for (const auto& o : taskSortOptions())
    taskOrders.push_back({{"field", taskSortFieldName(o.field)}, {"label", o.label}, {"description", o.description}});
  json groupOrders = json::array();
  for (const auto& o : groupSortOptions()) groupOrders.push_back({{"field", groupSortFieldName(o.field)}, {"label", o.label}});
  return {{"taskSort", std::move(taskOrders)}, {"groupSort", std::move(groupOrders)}};
}

json routeJson(const TaskRoute& route) {
  static constexpr const char* kScreens[] = {"list", "categories", "category"};
  return {{"screen", kScreens[static_cast<int>(route.screen)]},
          {"category", orNull(route.category)},
          {"redirect", orNull(route.redirect)}};
}

json overviewJson(const CategoryOverview& overview) {
  json rows = json::array();
  for (const auto& row : overview.rows)
    rows.push_back({{"name", row.name},
                    {"slug", row.slug},
                    {"taskCount", row.taskCount},
                    {"configured", row.configured},
                    {"countText", row.countText}});
  return {{"countText", overview.countText},
          {"rows", std::move(rows)},
          {"emptyTitle", kNoCategoriesTitle},
          {"emptyHint", kNoCategoriesHint}};
}

json statsJson(const ProfileStats& s) {
  return {{"totalTasks", s.totalTasks},
          {"completedTasks", s.completedTasks},
          {"openTasks", s.openTasks},
          {"completionRateLabel", s.completionRateLabel},
          {"categoriesCount", s.categoriesCount}};
}

// A blank name would name no category: refused rather than reported as deleted.
std::string categoryName(const Params& p) {
  auto name = text::normalizeNameText(p.string(0, "name"));
  if (!name) throw BadParams("argument 1 (name) must not be blank");
  return std::move(*name);
}

time::Instant now(CallContext& c) { return c.app.services().clock.now(); }

void addListRules(MethodTable& table) {
  table.add("taskList.view", [](CallContext& c, const Params& p) {
    const auto state = wire::state(p.any(0), at(0, "list state"));
    const auto view = taskListView(c.app.tasks().tasks(), state, c.app.settings(), now(c), localZone(), userLocale());
    return wire::toJson(view, c.app.settings(), localZone(), userLocale());
  });
  table.add("taskList.filterTasks", [](CallContext& c, const Params& p) {
    return storedTasks(filterTasks(tasksAt(p, 0), wire::filters(p.any(1), at(1, "filters")), now(c), localZone()));
  });
  table.add("taskList.sortTasks", [](CallContext&, const Params& p) {
    return storedTasks(sortTasks(tasksAt(p, 0), wire::taskSort(p.any(1), at(1, "taskSort")), userLocale()));
  });
  table.add("taskList.stackEntries", [](CallContext&, const Params& p) {
    return wire::toJson(stackEntries(tasksAt(p, 0), wire::taskSort(p.any(1), at(1, "taskSort")), userLocale()));
  });
  table.add("taskList.pickRepresentativeTask", [](CallContext&, const Params& p) {
    const auto picked = pickRepresentativeTask(tasksAt(p, 0));
    if (!picked.ok()) throw BadParams(picked.error());
    return toStoredJson(picked.value());
  });
  table.add("taskList.sections", [](CallContext& c, const Params& p) {
    const auto shown = tasksAt(p, 0);
    const GroupBy groupBy = wire::groupBy(p.any(1), at(1, "group by"));
    const auto names = groupBy == GroupBy::Block ? tasks::taskBlockNames(shown, userLocale())
                                                 : tasks::categoryNameChoices(c.app.settings(), shown, userLocale());
    json out = json::array();
    for (const auto& section : taskSections(shown, groupBy, names, wire::taskSort(p.any(2), at(2, "taskSort")),
                                            wire::groupSort(p.any(3), at(3, "groupSort")), userLocale()))
      out.push_back(wire::toJson(section));
    return out;
  });
  table.add("taskList.sortOptions", [](CallContext&, const Params&) { return sortOptionsJson(); });
  table.add("taskList.sortSummary", [](CallContext&, const Params& p) {
    return sortSummaryText(wire::taskSort(p.any(0), at(0, "taskSort")));
  });
  table.add("taskList.resolveRoute",
            [](CallContext&, const Params& p) { return routeJson(resolveTaskRoute(p.string(0, "path"))); });
}

void addCategoryOverview(MethodTable& table) {
  table.add("taskList.categoryOverview", [](CallContext& c, const Params&) {
    return overviewJson(categoryOverview(c.app.settings(), c.app.tasks().tasks(), userLocale()));
  });
  table.add("taskList.addCategory", [](CallContext& c, const Params& p) {
    const auto outcome = addCategoryFromOverview(c.app.settings(), p.string(0, "name"));
    return json{{"status", statusJson(outcome.status)}, {"path", orNull(outcome.path)}};
  });
  table.add("taskList.deleteCategoryPrompt", [](CallContext& c, const Params& p) {
    const std::string name = categoryName(p);
    const int count = tasks::countCategoryTasks(listCandidates(c.app.tasks().tasks()), name);
    return statusJson(deleteCategoryPrompt(name, count));
  });
  table.add("taskList.deleteCategory", [](CallContext& c, const Params& p) {
    const std::string name = categoryName(p);
    blocks::deleteCategory(c.app.settings(), name,
                           [&c](const std::string& normalized) { c.app.tasks().removeCategoryFromAllTasks(normalized); });
    return statusJson(deletedCategoryMessage(name));
  });
}

}  // namespace

void addTaskListMethods(MethodTable& table) {
  addListRules(table);
  addCategoryOverview(table);
  table.add("profile.stats", [](CallContext& c, const Params&) { return statsJson(profileStats(c.app.tasks().tasks())); });
}

}  // namespace morrowly::bridge
