#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "core/state/settings_store.h"
#include "core/tasks/task_list_items.h"
#include "core/tasks/task_list_state.h"
#include "core/tasks/task_list_view.h"
#include "core/tasks/task_sections.h"
#include "core/tasks/task_stacks.h"

namespace morrowly::bridge::task_list_wire {

// The task list's values as they cross the bridge. Readers take a missing (null) value as
// the starting one and throw BadParams naming the argument for anything else they cannot read.

// {searchText, blockFilter, categoryFilter, categoryLocked, dueTodayOnly, statusFilter}
tasks::TaskListFilters filters(const nlohmann::json& value, std::string_view what);
// The filters' members with viewMode, sortMenuOpen, taskSort, groupSort and expandedStacks.
tasks::TaskListState state(const nlohmann::json& value, std::string_view what);
// {first, count}: whole numbers, none below zero.
tasks::TaskListWindow window(const nlohmann::json& value, std::string_view what);
// {field, direction}
tasks::TaskSort taskSort(const nlohmann::json& value, std::string_view what);
tasks::GroupSort groupSort(const nlohmann::json& value, std::string_view what);
// "block" or "category".
tasks::GroupBy groupBy(const nlohmann::json& value, std::string_view what);

nlohmann::json toJson(const tasks::TaskListFilters& filters);
// {kind: "single", task} or {kind: "stack", seriesId, tasks, representative, expandedTasks,
// linkText, badgeTip}; tasks in their stored form.
nlohmann::json toJson(const tasks::TaskListEntry& entry);
nlohmann::json toJson(const std::vector<tasks::TaskListEntry>& entries);
nlohmann::json toJson(const tasks::TaskSection& section);
// The view with the chips of every shown task under rowTexts, by task id.
nlohmann::json toJson(const tasks::TaskListView& view, const state::SettingsStore& settings, const time::Zone& zone,
                      const time::UserLocale& locale);
// The view with the flat list's length as itemCount and only the window's lines as items,
// their chips worked out for those lines alone.
nlohmann::json windowJson(const tasks::TaskListView& view, const std::vector<std::string>& expandedStacks,
                          tasks::TaskListWindow window, const state::SettingsStore& settings, const time::Zone& zone,
                          const time::UserLocale& locale);

}  // namespace morrowly::bridge::task_list_wire
