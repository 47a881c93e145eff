/*
 * Flattens a task list view into numbered lines (section headers, task rows and stack links) and
 * cuts a window out of them. taskListItemCount and WindowCutter both count lines with entryLines,
 * so the total and the positions the cutter assigns agree. The cutter steps over whole sections
 * and entries that end before the window and stops once the window is full. Items point into the
 * view, so the view must outlive them.
 */
#include "core/tasks/task_list_items.h"

#include <algorithm>
#include <unordered_set>

namespace morrowly::tasks {
namespace {

using Expanded = std::unordered_set<std::string_view>;

bool isOpen(const TaskListEntry& entry, const Expanded& expanded) {
  // Only stacks can be open. The set holds views of the caller's expandedStacks strings, so those
  // strings must stay alive while the set is used.
  return entry.isStack() && expanded.contains(*entry.seriesId);
}

// The entry's lines: its row, and for a stack the link and the open stack's other rows.
std::size_t entryLines(const TaskListEntry& entry, const Expanded& expanded) {
  if (!entry.isStack()) return 1;
  // A stack of 3 tasks takes 2 lines when closed (row and link) and 4 when open (row, link and two
  // more rows), because the representative is not counted again.
  return 2 + (isOpen(entry, expanded) ? entry.tasks.size() - 1 : 0);
}

// Walks the flat list, building only the lines inside the window and stepping over whole
// sections and entries that end before it.
class WindowCutter {
 public:
  WindowCutter(const Expanded& expanded, TaskListWindow window)
      : expanded_(expanded), first_(window.first), end_(window.first + std::min(window.count, kFar - window.first)) {}

  bool done() const { return position_ >= end_; }
  std::vector<TaskListItem> take() { return std::move(items_); }

  void section(const TaskListSectionView& section) {
    std::size_t lines = 1;
    for (const auto& entry : section.entries) lines += entryLines(entry, expanded_);
    // A section that ends at or before first is skipped whole: position advances by its header
    // plus all its entry lines without building any item.
    if (position_ + lines <= first_) {
      position_ += lines;
      return;
    }
    // A section that straddles the window start still passes its header to line(), which drops it
    // when its position lies before first.
    line({TaskListItemType::Section, section.key, &section});
    for (const auto& entry : section.entries) {
      // Stops mid-section once the window is full, so the remaining entries are never visited.
      if (done()) return;
      this->entry(entry);
    }
  }

 private:
  static constexpr std::size_t kFar = static_cast<std::size_t>(-1);

  void entry(const TaskListEntry& entry) {
    const std::size_t lines = entryLines(entry, expanded_);
    if (position_ + lines <= first_) {
      position_ += lines;
      return;
    }
    const bool open = isOpen(entry, expanded_);
    const Task& representative = entry.representativeTask();
    line({TaskListItemType::Row, representative.id, nullptr, &entry, &representative, false, open});
    if (!entry.isStack()) return;
    line({TaskListItemType::StackLink, "link:" + *entry.seriesId, nullptr, &entry, nullptr, false, open});
    if (!open) return;
    // The open stack's tasks are borrowed from the entry: sorted copies would outlive it.
    for (const Task& member : expandedStackTasks(entry)) {
      // Each member is looked up by id in entry.tasks and the result is dereferenced unchecked, so
      // expandedStackTasks must return only tasks whose ids occur there.
      const auto found = std::find_if(entry.tasks.begin(), entry.tasks.end(),
                                      [&](const Task& t) { return t.id == member.id; });
      line({TaskListItemType::Row, member.id, nullptr, &entry, &*found, true, true});
    }
  }

  void line(TaskListItem item) {
    // Every line advances the position whether it is kept or not, so positions match
    // taskListItemCount.
    if (position_ >= first_ && position_ < end_) items_.push_back(std::move(item));
    ++position_;
  }

  const Expanded& expanded_;
  std::size_t first_;
  std::size_t end_;
  std::size_t position_ = 0;
  std::vector<TaskListItem> items_;
};

Expanded expandedSet(const std::vector<std::string>& expandedStacks) {
  return {expandedStacks.begin(), expandedStacks.end()};
}

}  // namespace

std::size_t taskListItemCount(const TaskListView& view, const std::vector<std::string>& expandedStacks) {
  const Expanded expanded = expandedSet(expandedStacks);
  std::size_t count = 0;
  for (const auto& section : view.sections) {
    ++count;
    for (const auto& entry : section.entries) count += entryLines(entry, expanded);
  }
  return count;
}

std::vector<TaskListItem> taskListItems(const TaskListView& view, const std::vector<std::string>& expandedStacks,
                                        TaskListWindow window) {
  const Expanded expanded = expandedSet(expandedStacks);
  WindowCutter cutter(expanded, window);
  for (const auto& section : view.sections) {
    // Sections after the window are never visited.
    if (cutter.done()) break;
    cutter.section(section);
  }
  return cutter.take();
}

}  // namespace morrowly::tasks
