/*
 * Registers the taskList.* and profile.stats bridge methods, which turn the app's tasks and
 * settings into list views, sections, category overviews and counts. Parameters are read through
 * the task_list_wire readers, so a missing list state, filter set or sort takes its starting
 * value. Results come from core task functions and are shaped into JSON here or in task_list_wire.
 * Each method that depends on time or language takes the zone, locale or current time from the
 * call. addCategory and deleteCategory pass the settings and task store for changing.
 */
#include "bridge/method_table.h"
#include "bridge/task_list_wire.h"
#include "core/app/app.h"
#include "core/blocks/category_list.h"
#include "core/tasks/block_names.h"
#include "core/tasks/category_names.h"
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

json statusJson(const StatusText& status) { return {{"text", status.text}, {"tone", status.tone}}; }

json sortOptionsJson() {
  json taskOrders = json::array();
  for (const auto& o : taskSortOptions())
    taskOrders.push_back({{"field", taskSortFieldName(o.field)}, {"label", o.label}, {"description", o.description}});
  json groupOrders = json::array();
  for (const auto& o : groupSortOptions())
    groupOrders.push_back({{"field", groupSortFieldName(o.field)}, {"label", o.label}});
  return {{"taskSort", std::move(taskOrders)}, {"groupSort", std::move(groupOrders)}};
}

json routeJson(const TaskRoute& route) {
  // Indexed by the route's screen enum, so this array's order must follow that enum: its first
  // value maps to "list" and its third to "category".
  static constexpr const char* kScreens[] = {"list", "categories", "category"};
  return {{"screen", kScreens[static_cast<int>(route.screen)]},
          {"category", answer(route.category)},
          {"redirect", answer(route.redirect)}};
}

json overviewJson(const CategoryOverview& overview) {
  json rows = json::array();
  for (const auto& row : overview.rows)
    rows.push_back({{"name", row.name},
                    {"slug", row.slug},
                    {"taskCount", row.taskCount},
                    {"configured", row.configured},
                    {"countText", row.countText}});
  // The empty-state title and hint are sent with every overview, whether or not rows is empty.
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
std::string readCategoryName(const Arg& arg) {
  // normalizeNameText yields nothing for a blank name. Any other name comes back in its normalized
  // form, and that form is what the methods receive.
  auto name = text::normalizeNameText(arg.value.get_ref<const std::string&>());
  if (!name) arg.fail("must not be blank");
  return std::move(*name);
}

// The list's state and its parts: left out or null means the starting value.
auto stateParam() { return in::custom<wire::state>("list state", kind::object, true); }
// The window is optional as a whole, so leaving it out sends the whole list rather than a default
// window.
auto windowParam() { return in::optional(in::custom<wire::window>("window", kind::object)); }
auto filtersParam() { return in::custom<wire::filters>("filters", kind::object, true); }
auto taskSortParam() { return in::custom<wire::taskSort>("taskSort", kind::object, true); }
auto groupSortParam() { return in::custom<wire::groupSort>("groupSort", kind::object, true); }
// Both category methods read the name through readCategoryName, so a blank name is refused before
// any count or deletion.
auto categoryNameParam() { return in::custom<readCategoryName>("name", kind::text); }

void addListRules(MethodTable& t) {
  // With a window, only the lines a windowed list shows; without, the whole list.
  t.add("taskList.view", takes(stateParam(), windowParam()),
        [](Call& c, const TaskListState& state, const std::optional<TaskListWindow>& window) {
          // The view is always built in full; the window only chooses which of its lines become
          // JSON.
          const auto view = taskListView(c.app.tasks().tasks(), state, c.app.settings(), c.here.now, c.here.zone,
                                         c.here.locale);
          // The expanded stacks come from the same list state, so the window counts the lines
          // those stacks open.
          if (window)
            return wire::windowJson(view, state.expandedStacks, *window, c.app.settings(), c.here.zone, c.here.locale);
          return wire::toJson(view, c.app.settings(), c.here.zone, c.here.locale);
        });
  // These rules work on the tasks sent with the call, not on the app's task store.
  t.add("taskList.filterTasks", takes(in::storedTasks("tasks"), filtersParam()),
        [](Call& c, const std::vector<Task>& list, const TaskListFilters& filters) {
          return filterTasks(list, filters, c.here.now, c.here.zone);
        });
  t.add("taskList.sortTasks", takes(in::storedTasks("tasks"), taskSortParam()),
        [](Call& c, std::vector<Task> list, const TaskSort& sort) {
          // The list arrives by value and is moved into sortTasks, whose result is the answer.
          return sortTasks(std::move(list), sort, c.here.locale);
        });
  t.add("taskList.stackEntries", takes(in::storedTasks("tasks"), taskSortParam()),
        [](Call& c, const std::vector<Task>& list, const TaskSort& sort) {
          return wire::toJson(stackEntries(list, sort, c.here.locale));
        });
  t.add("taskList.pickRepresentativeTask", takes(in::storedTasks("tasks")), [](const std::vector<Task>& list) {
    auto picked = pickRepresentativeTask(list);
    // A failed pick is answered as bad parameters carrying pickRepresentativeTask's own error
    // text.
    if (!picked.ok()) throw BadParams(picked.error());
    return std::move(picked.value());
  });
  t.add("taskList.sections",
        takes(in::storedTasks("tasks"), in::custom<wire::groupBy>("group by", kind::text), taskSortParam(),
              groupSortParam()),
        [](Call& c, const std::vector<Task>& shown, GroupBy groupBy, const TaskSort& taskSort,
           const GroupSort& groupSort) {
          // Block sections take their names from the shown tasks alone. Category sections draw on
          // the settings as well as the shown tasks.
          const auto names = groupBy == GroupBy::Block ? taskBlockNames(shown, c.here.locale)
                                                       : categoryNameChoices(c.app.settings(), shown, c.here.locale);
          json out = json::array();
          for (const auto& section : taskSections(shown, groupBy, names, taskSort, groupSort, c.here.locale))
            out.push_back(wire::toJson(section));
          return out;
        });
  // Takes no parameters; the answer is built only from the core's sort option lists.
  t.add("taskList.sortOptions", sortOptionsJson);
  // sortSummaryText is registered directly and receives the TaskSort as read by taskSortParam.
  t.add("taskList.sortSummary", takes(taskSortParam()), sortSummaryText);
  t.add("taskList.resolveRoute", takes(in::text("path")),
        [](const std::string& path) { return routeJson(resolveTaskRoute(path)); });
}

void addCategoryOverview(MethodTable& t) {
  t.add("taskList.categoryOverview",
        [](Call& c) { return overviewJson(categoryOverview(c.app.settings(), c.app.tasks().tasks(), c.here.locale)); });
  t.add("taskList.addCategory", takes(in::text("typed name")), [](Call& c, const std::string& typed) {
    const auto outcome = addCategoryFromOverview(c.app.settings(), typed);
    // The path is null when the outcome carries none.
    return json{{"status", statusJson(outcome.status)}, {"path", answer(outcome.path)}};
  });
  t.add("taskList.deleteCategoryPrompt", takes(categoryNameParam()), [](Call& c, const std::string& name) {
    // Counts among listCandidates of the stored tasks rather than the raw task list.
    const int count = countCategoryTasks(listCandidates(c.app.tasks().tasks()), name);
    return statusJson(deleteCategoryPrompt(name, count));
  });
  // The name leaves every task, then its record goes.
  t.add("taskList.deleteCategory", takes(categoryNameParam()), [](Call& c, const std::string& name) {
    // The callback receives the name in the form deleteCategory normalized it, so tasks are
    // matched on that form rather than on the text sent.
    blocks::deleteCategory(c.app.settings(), name, [&c](const std::string& normalized) {
      c.app.tasks().removeCategoryFromAllTasks(normalized);
    });
    return statusJson(deletedCategoryMessage(name));
  });
}

}  // namespace

void addTaskListMethods(MethodTable& t) {
  addListRules(t);
  addCategoryOverview(t);
  // The stats cover every stored task, with no filter or list state applied.
  t.add("profile.stats", [](Call& c) { return statsJson(profileStats(c.app.tasks().tasks())); });
}

}  // namespace morrowly::bridge
