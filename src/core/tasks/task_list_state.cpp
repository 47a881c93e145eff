/*
 * Converts the list state's enum values to their wire names and back by a linear search over one
 * constant pair table per enum. Each name function and its FromName partner read the same table,
 * so a value listed once there round-trips in both directions.
 */
#include "core/tasks/task_list_state.h"

#include <array>
#include <utility>

namespace morrowly::tasks {
namespace {

// Each entry pairs an enum value with its wire text. The order of entries only sets the search
// order.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, std::string_view>, N>;

// "all" appears here and in kViewNames. Each table is searched on its own, so the shared name is
// never ambiguous.
constexpr NameTable<StatusFilter, 4> kStatusNames{{{StatusFilter::All, "all"},
                                                   {StatusFilter::Unfinished, "unfinished"},
                                                   {StatusFilter::Completed, "completed"},
                                                   {StatusFilter::History, "history"}}};
constexpr NameTable<ViewMode, 3> kViewNames{
    {{ViewMode::All, "all"}, {ViewMode::Block, "block"}, {ViewMode::Category, "category"}}};
constexpr NameTable<SortDirection, 2> kDirectionNames{{{SortDirection::Asc, "asc"}, {SortDirection::Desc, "desc"}}};
constexpr NameTable<TaskSortField, 7> kTaskFieldNames{{{TaskSortField::DueDate, "dueDate"},
                                                       {TaskSortField::Title, "title"},
                                                       {TaskSortField::Priority, "priority"},
                                                       {TaskSortField::Critical, "critical"},
                                                       {TaskSortField::Status, "status"},
                                                       {TaskSortField::CreatedAt, "createdAt"},
                                                       {TaskSortField::UpdatedAt, "updatedAt"}}};
constexpr NameTable<GroupSortField, 4> kGroupFieldNames{{{GroupSortField::Default, "default"},
                                                         {GroupSortField::Label, "label"},
                                                         {GroupSortField::TaskCount, "taskCount"},
                                                         {GroupSortField::NearestDue, "nearestDue"}}};

// Returns the name of the first pair whose key matches. A value missing from the table yields an
// empty view.
template <class E, std::size_t N>
std::string_view nameOf(const NameTable<E, N>& table, E value) {
  for (const auto& [key, name] : table)
    if (key == value) return name;
  return {};
}

// The reverse lookup compares exactly and is case-sensitive, so "Desc" or " desc" gives nullopt
// rather than SortDirection::Desc.
template <class E, std::size_t N>
std::optional<E> valueOf(const NameTable<E, N>& table, std::string_view name) {
  for (const auto& [key, text] : table)
    if (text == name) return key;
  return std::nullopt;
}

}  // namespace

// Each wrapper fixes the table for one enum. A name function and its FromName partner must keep
// sharing a table, or one direction stops matching the other.
std::string_view statusFilterName(StatusFilter value) { return nameOf(kStatusNames, value); }
std::string_view viewModeName(ViewMode value) { return nameOf(kViewNames, value); }
std::string_view sortDirectionName(SortDirection value) { return nameOf(kDirectionNames, value); }
std::string_view taskSortFieldName(TaskSortField value) { return nameOf(kTaskFieldNames, value); }
std::string_view groupSortFieldName(GroupSortField value) { return nameOf(kGroupFieldNames, value); }
std::optional<StatusFilter> statusFilterFromName(std::string_view name) { return valueOf(kStatusNames, name); }
std::optional<ViewMode> viewModeFromName(std::string_view name) { return valueOf(kViewNames, name); }
std::optional<SortDirection> sortDirectionFromName(std::string_view name) { return valueOf(kDirectionNames, name); }
std::optional<TaskSortField> taskSortFieldFromName(std::string_view name) { return valueOf(kTaskFieldNames, name); }
std::optional<GroupSortField> groupSortFieldFromName(std::string_view name) { return valueOf(kGroupFieldNames, name); }

}  // namespace morrowly::tasks
