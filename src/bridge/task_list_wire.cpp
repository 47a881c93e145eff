/*
 * Reads the task list's JSON arguments into core types and writes list views back as JSON. The
 * readers share small helpers. A missing member or null gives the starting value, and any other
 * wrong shape goes to mustBe, which names the argument and member. state reads the filters from
 * its own object and builds on taskSort and groupSort; they and filters read their named values
 * through choice. The two view writers share headerJson, so the whole view and the windowed one
 * carry the same filters, choices, sort menu and rail. They differ in how the list and its chips
 * are sent.
 */
#include "bridge/task_list_wire.h"

#include <limits>

#include "bridge/wire.h"
#include "core/tasks/task_list_texts.h"

namespace morrowly::bridge::task_list_wire {
namespace {

using nlohmann::json;
using namespace morrowly::tasks;

const json& objectOrNull(const json& value, std::string_view what) {
  // Null passes through so each reader can return its default on it. Arrays, text, numbers and
  // booleans are refused.
  if (!value.is_null() && !value.is_object()) mustBe(what, "an object");
  return value;
}

bool flag(const json& object, const char* key, std::string_view what) {
  const json& value = member(object, key);
  // A missing or null flag reads as false. Anything but a boolean is refused, even 0 or the text
  // "true".
  if (value.is_null()) return false;
  if (!value.is_boolean()) mustBe(field(what, key), "true or false");
  return value.get<bool>();
}

std::string text(const json& object, const char* key, std::string_view what) {
  const json& value = member(object, key);
  // A missing or null member reads as empty text.
  if (value.is_null()) return {};
  if (!value.is_string()) mustBe(field(what, key), "text");
  return value.get<std::string>();
}

std::vector<std::string> names(const json& object, const char* key, std::string_view what) {
  const json& value = member(object, key);
  std::vector<std::string> out;
  if (value.is_null()) return out;
  if (!value.is_array()) mustBe(field(what, key), "an array of names");
  for (const json& name : value) {
    // Every element must be text. A single number anywhere refuses the whole array, and the
    // message names the member, not the element's position.
    if (!name.is_string()) mustBe(field(what, key), "an array of names");
    out.push_back(name.get<std::string>());
  }
  return out;
}

// A named value: the starting one when absent, else one of the listed names.
template <class E>
E choice(const json& value, std::string_view what, E start, std::optional<E> (*fromName)(std::string_view),
         std::string_view expected) {
  if (value.is_null()) return start;
  // A non-text value parses as nothing, so it fails with the same message as an unknown name. For
  // example, a direction of 3 is refused with the list of expected names.
  const auto parsed = value.is_string() ? fromName(value.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) mustBe(what, expected);
  return *parsed;
}

SortDirection direction(const json& object, std::string_view what) {
  // A missing direction means ascending.
  return choice(member(object, "direction"), field(what, "direction"), SortDirection::Asc, sortDirectionFromName,
                "\"asc\" or \"desc\"");
}

json railJson(const TaskListRail& rail) {
  json buttons = json::array();
  for (const auto& b : rail.buttons)
    buttons.push_back({{"id", b.id}, {"title", b.title}, {"description", b.description}, {"active", b.active}});
  return {{"tint", viewModeName(rail.tint)}, {"buttons", std::move(buttons)}};
}

json sortMenuJson(const SortMenu& menu) {
  json taskSorts = json::array();
  for (const auto& c : menu.taskSorts)
    taskSorts.push_back({{"field", taskSortFieldName(c.field)},
                         {"label", c.label},
                         {"description", c.description},
                         {"current", c.current}});
  json groupSorts = json::array();
  for (const auto& c : menu.groupSorts)
    groupSorts.push_back({{"field", groupSortFieldName(c.field)}, {"label", c.label}, {"current", c.current}});
  return {{"taskSorts", std::move(taskSorts)},
          {"groupSorts", std::move(groupSorts)},
          {"taskDirection", sortDirectionName(menu.taskDirection)},
          {"groupDirection", sortDirectionName(menu.groupDirection)},
          {"showSectionOrder", menu.showSectionOrder},
          {"showSectionDirection", menu.showSectionDirection}};
}

// What both answers carry besides the list itself.
json headerJson(const TaskListView& view) {
  return {{"filters", toJson(view.filters)},
          {"blockChoices", view.choices.blocks},
          {"categoryChoices", view.choices.categories},
          {"blockSelectionText", view.blockSelectionText},
          {"categorySelectionText", view.categorySelectionText},
          {"sortSummary", view.sortSummary},
          {"sortHighlighted", view.sortHighlighted},
          {"sortButton", {{"title", view.sortButton.title}, {"description", view.sortButton.description}}},
          {"rail", railJson(view.rail)},
          {"sortMenu", sortMenuJson(view.sortMenu)},
          {"emptyText", answer(view.emptyText)}};
}

// A row's chips: only those the task has, the tags always.
json chipsJson(const Task& task, const TaskRowTexts& texts) {
  // Tags are always present, even as an empty array. Every other chip key appears only when the
  // task or its texts have a value.
  json chips = {{"tags", task.tags}};
  if (task.block) chips["block"] = *task.block;
  if (task.category) chips["category"] = *task.category;
  if (texts.categoryStyle) chips["categoryStyle"] = blocks::toJson(*texts.categoryStyle);
  if (texts.due) chips["dueText"] = *texts.due;
  if (task.priority) chips["priority"] = priorityName(*task.priority);
  if (texts.priority) chips["priorityLabel"] = *texts.priority;
  if (texts.repeat) chips["repeatText"] = *texts.repeat;
  return chips;
}

json itemJson(const TaskListItem& item, const state::SettingsStore& settings, const time::Zone& zone,
              const time::UserLocale& locale) {
  switch (item.type) {
    case TaskListItemType::Section:
      // Each case dereferences the pointer that goes with its type: section items need their
      // section, and stack links need an entry with a series id.
      return {{"type", "section"},
              {"key", item.key},
              {"label", item.section->label},
              {"countText", item.section->countText},
              {"unassigned", item.section->unassigned}};
    case TaskListItemType::StackLink:
      return {{"type", "stackLink"},
              {"key", item.key},
              {"seriesId", *item.entry->seriesId},
              {"text", item.expanded ? std::string(kCollapseSeriesText) : stackLinkText(*item.entry)},
              {"expanded", item.expanded}};
    // Rows leave the switch and are built below, where the task's chips and stack badge are added.
    case TaskListItemType::Row: break;
  }
  const Task& task = *item.task;
  json row = {{"type", "row"},
              {"key", item.key},
              {"task", {{"id", task.id}, {"title", task.title}, {"done", task.done}, {"kind", kindName(task.kind)}}},
              {"chips", chipsJson(task, taskRowTexts(task, settings, zone, locale))},
              {"inStack", item.inStack}};
  // The badge goes only on the row that stands for a whole stack. Rows shown inside an expanded
  // stack are marked inStack and get no badge.
  if (item.entry->isStack() && !item.inStack) {
    const std::size_t size = item.entry->tasks.size();
    row["stack"] = {{"seriesId", *item.entry->seriesId},
                    {"size", size},
                    {"badgeTip", stackBadgeTip(*item.entry)},
                    {"cardsBehind", size > 2 ? 2 : 1},
                    {"expanded", item.expanded}};
  }
  return row;
}

json rowJson(const TaskRowTexts& texts) {
  // Unlike chipsJson, every key is always present, with null for a text the task lacks.
  return {{"dueText", answer(texts.due)},
          {"priorityLabel", answer(texts.priority)},
          {"repeatText", answer(texts.repeat)},
          {"categoryStyle", texts.categoryStyle ? blocks::toJson(*texts.categoryStyle) : json(nullptr)}};
}

}  // namespace

TaskListFilters filters(const json& value, std::string_view what) {
  const json& object = objectOrNull(value, what);
  TaskListFilters out;
  // Only the listed keys are read, so other keys in the object are ignored rather than refused.
  if (object.is_null()) return out;
  out.searchText = text(object, "searchText", what);
  out.blockFilter = names(object, "blockFilter", what);
  out.categoryFilter = names(object, "categoryFilter", what);
  out.categoryLocked = flag(object, "categoryLocked", what);
  out.dueTodayOnly = flag(object, "dueTodayOnly", what);
  // A missing status filter means all tasks.
  out.statusFilter = choice(member(object, "statusFilter"), field(what, "statusFilter"), StatusFilter::All,
                            statusFilterFromName, "\"all\", \"unfinished\", \"completed\" or \"history\"");
  return out;
}

TaskListState state(const json& value, std::string_view what) {
  const json& object = objectOrNull(value, what);
  TaskListState out;
  if (object.is_null()) return out;
  // The filters are read from the same object, so their keys sit at the top level of the state,
  // not under a filters key.
  out.filters = filters(object, what);
  out.viewMode = choice(member(object, "viewMode"), field(what, "viewMode"), ViewMode::All, viewModeFromName,
                        "\"all\", \"block\" or \"category\"");
  out.sortMenuOpen = flag(object, "sortMenuOpen", what);
  // The two sorts are nested objects, and each falls back to its own default when missing.
  out.taskSort = taskSort(member(object, "taskSort"), field(what, "taskSort"));
  out.groupSort = groupSort(member(object, "groupSort"), field(what, "groupSort"));
  out.expandedStacks = names(object, "expandedStacks", what);
  return out;
}

TaskListWindow window(const json& value, std::string_view what) {
  const json& object = objectAt(value, what);
  // Both numbers are bounded to 0 through the largest int before the casts, so a negative number
  // is refused rather than wrapping into a huge size.
  constexpr int kMost = std::numeric_limits<int>::max();
  return {static_cast<std::size_t>(wholeNumberAt(member(object, "first"), field(what, "first"), 0, kMost)),
          static_cast<std::size_t>(wholeNumberAt(member(object, "count"), field(what, "count"), 0, kMost))};
}

TaskSort taskSort(const json& value, std::string_view what) {
  const json& object = objectOrNull(value, what);
  // A null sort returns TaskSort's value-initialized default. An object with missing members
  // instead gets DueDate and ascending through choice.
  if (object.is_null()) return {};
  return {choice(member(object, "field"), field(what, "field"), TaskSortField::DueDate, taskSortFieldFromName,
                 "one of dueDate, title, priority, critical, status, createdAt, updatedAt"),
          direction(object, what)};
}

GroupSort groupSort(const json& value, std::string_view what) {
  const json& object = objectOrNull(value, what);
  if (object.is_null()) return {};
  return {choice(member(object, "field"), field(what, "field"), GroupSortField::Default, groupSortFieldFromName,
                 "one of default, label, taskCount, nearestDue"),
          direction(object, what)};
}

GroupBy groupBy(const json& value, std::string_view what) {
  // Compared as JSON values, so only these exact strings match; null or any other value is
  // refused.
  if (value == "block") return GroupBy::Block;
  if (value == "category") return GroupBy::Category;
  mustBe(what, "\"block\" or \"category\"");
}

json toJson(const TaskListFilters& f) {
  return {{"searchText", f.searchText},         {"blockFilter", f.blockFilter},
          {"categoryFilter", f.categoryFilter}, {"categoryLocked", f.categoryLocked},
          {"dueTodayOnly", f.dueTodayOnly},     {"statusFilter", statusFilterName(f.statusFilter)}};
}

json toJson(const TaskListEntry& entry) {
  // A single entry sends only its task in stored form. A stack also sends all its tasks, the
  // expanded ones and its texts.
  if (!entry.isStack()) return {{"kind", "single"}, {"task", toStoredJson(entry.representativeTask())}};
  return {{"kind", "stack"},
          {"seriesId", *entry.seriesId},
          {"tasks", answer(entry.tasks)},
          {"representative", toStoredJson(entry.representativeTask())},
          {"expandedTasks", answer(expandedStackTasks(entry))},
          {"linkText", stackLinkText(entry)},
          {"badgeTip", stackBadgeTip(entry)}};
}

json toJson(const std::vector<TaskListEntry>& entries) {
  json out = json::array();
  for (const auto& entry : entries) out.push_back(toJson(entry));
  return out;
}

json toJson(const TaskSection& section) {
  return {{"label", section.label},
          {"unassigned", section.unassigned},
          {"tasks", answer(section.tasks)},
          {"entries", toJson(section.entries)}};
}

json toJson(const TaskListView& view, const state::SettingsStore& settings, const time::Zone& zone,
            const time::UserLocale& locale) {
  json sections = json::array();
  json rowTexts = json::object();
  for (const auto& section : view.sections) {
    for (const auto& entry : section.entries)
      for (const Task& task : entry.tasks) rowTexts[task.id] = rowJson(taskRowTexts(task, settings, zone, locale));
    sections.push_back({{"label", section.label},
                        {"unassigned", section.unassigned},
                        {"countText", section.countText},
                        {"entries", toJson(section.entries)}});
  }
  json out = headerJson(view);
  out["sections"] = std::move(sections);
  out["rowTexts"] = std::move(rowTexts);
  return out;
}

json windowJson(const TaskListView& view, const std::vector<std::string>& expandedStacks, TaskListWindow window,
                const state::SettingsStore& settings, const time::Zone& zone, const time::UserLocale& locale) {
  json items = json::array();
  for (const auto& item : taskListItems(view, expandedStacks, window))
    items.push_back(itemJson(item, settings, zone, locale));
  json out = headerJson(view);
  // itemCount is the length of the whole flattened list with the expanded stacks, not of this
  // window. first repeats the window's start.
  out["itemCount"] = taskListItemCount(view, expandedStacks);
  out["first"] = window.first;
  out["items"] = std::move(items);
  return out;
}

}  // namespace morrowly::bridge::task_list_wire
