#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_list_view.h"
#include "core/tasks/task_stacks.h"

namespace morrowly::tasks {

// The list as the face draws it: one flat run of section headers, task rows and the links
// under stacks, so a windowed list can ask for the few lines in view.
enum class TaskListItemType { Section, Row, StackLink };

// One line of the flat list; the pointers lead into the view it was cut from. `key` stays
// the same across answers (the section's key, the task's id, "link:" and the series id),
// so the face can keep what it measured of a line.
struct TaskListItem {
  TaskListItemType type = TaskListItemType::Row;
  std::string key;
  const TaskListSectionView* section = nullptr;  // a header's section
  const TaskListEntry* entry = nullptr;          // a row's or a link's entry
  const Task* task = nullptr;                    // a row's task
  bool inStack = false;                          // a row of an expanded stack under its representative
  bool expanded = false;                         // a stack's row or link: the stack is open
};

// Positions first … first + count − 1 of the flat list.
struct TaskListWindow {
  std::size_t first = 0;
  std::size_t count = 0;
};

// How many lines the whole flat list has: per section its header, then per entry its row,
// and for a stack its link and, when open, the rows of its other tasks.
std::size_t taskListItemCount(const TaskListView& view, const std::vector<std::string>& expandedStacks);

// The lines of the window only; the rest of the list is counted, not built.
std::vector<TaskListItem> taskListItems(const TaskListView& view, const std::vector<std::string>& expandedStacks,
                                        TaskListWindow window);

}  // namespace morrowly::tasks
