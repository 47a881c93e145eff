/*
 * Files the shown tasks into sections keyed by their trimmed, case-folded block or category name,
 * keeping the first spelling met as the label. It then stacks each section's tasks and orders the
 * sections. taskSections builds the sections in one pass and hands each section's tasks to
 * stackEntries. orderSections then either follows the given name order or sorts by a chosen field,
 * with the label as the tie-break.
 */
#include "core/tasks/task_sections.h"

#include <algorithm>
#include <compare>
#include <limits>
#include <map>

#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::tasks {
namespace {

// Position given to a label missing from the name order, so such sections sort after every listed
// one.
constexpr std::size_t kNotListed = std::numeric_limits<std::size_t>::max();

std::string nameKey(std::string_view name) { return text::foldName(text::trimmed(name)); }

std::size_t positionIn(const std::vector<std::string>& names, const std::string& label) {
  const std::string key = nameKey(label);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (nameKey(names[i]) == key) return i;
  return kNotListed;
}

// A section with no dated task gets the largest value, so it comes last ascending and first
// descending.
std::int64_t nearestDue(const TaskSection& section) {
  std::int64_t nearest = std::numeric_limits<std::int64_t>::max();
  for (const Task& task : section.tasks)
    if (task.dueDate) nearest = std::min(nearest, task.dueDate->ms);
  return nearest;
}

std::strong_ordering compareByField(const TaskSection& a, const TaskSection& b, GroupSortField field) {
  switch (field) {
    case GroupSortField::TaskCount: return a.tasks.size() <=> b.tasks.size();
    case GroupSortField::NearestDue: return nearestDue(a) <=> nearestDue(b);
    // Label falls here too, leaving the whole decision to the label comparison in orderSections.
    default: return std::strong_ordering::equal;
  }
}

void orderSections(std::vector<TaskSection>& sections, const std::vector<std::string>& nameOrder,
                   const GroupSort& groupSort, const time::UserLocale& locale) {
  const auto byLabel = [&](const TaskSection& a, const TaskSection& b) {
    return locale.compareNames(a.label, b.label);
  };
  if (groupSort.field == GroupSortField::Default) {
    std::stable_sort(sections.begin(), sections.end(), [&](const TaskSection& a, const TaskSection& b) {
      // a precedes b only when b is the unassigned one, so that section ends the list whatever the
      // name order says.
      if (a.unassigned != b.unassigned) return b.unassigned;
      const std::size_t pa = a.unassigned ? 0 : positionIn(nameOrder, a.label);
      const std::size_t pb = b.unassigned ? 0 : positionIn(nameOrder, b.label);
      if (pa != pb) return pa < pb;
      return byLabel(a, b) < 0;
    });
    return;
  }
  // The direction is read only on this path, so the default order ignores it. Descending also
  // flips the label tie-break: two sections of 3 tasks each come out with the Z label before the A
  // label.
  const bool descending = groupSort.direction == SortDirection::Desc;
  std::stable_sort(sections.begin(), sections.end(), [&](const TaskSection& a, const TaskSection& b) {
    auto result = compareByField(a, b, groupSort.field);
    if (result == 0) result = byLabel(a, b) <=> 0;
    return descending ? result > 0 : result < 0;
  });
}

}  // namespace

std::vector<TaskSection> taskSections(const std::vector<Task>& shown, GroupBy groupBy,
                                      const std::vector<std::string>& nameOrder, const TaskSort& taskSort,
                                      const GroupSort& groupSort, const time::UserLocale& locale) {
  std::vector<TaskSection> sections;
  std::map<std::string, std::size_t> indexByKey;  // "" is the unassigned section
  for (const Task& task : shown) {
    const auto& name = groupBy == GroupBy::Block ? task.block : task.category;
    const std::string label = name ? text::trimmed(*name) : std::string();
    const std::string key = text::foldName(label);
    // try_emplace keeps the first index for a key, so "Work" and " work " join one section
    // labelled "Work" when "Work" came first.
    auto [it, added] = indexByKey.try_emplace(key, sections.size());
    if (added) {
      const bool unassigned = key.empty();
      sections.push_back({unassigned ? std::string(kUnassignedLabel) : label, unassigned, {}, {}});
    }
    sections[it->second].tasks.push_back(task);
  }
  // stackEntries receives a copy of the tasks, so section.tasks keeps the shown order that
  // TaskCount and NearestDue read.
  for (auto& section : sections) section.entries = stackEntries(section.tasks, taskSort, locale);
  orderSections(sections, nameOrder, groupSort, locale);
  return sections;
}

}  // namespace morrowly::tasks
