#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_stacks.h"

namespace morrowly::tasks {

inline constexpr std::string_view kAllTasksLabel = "All tasks";
inline constexpr std::string_view kNoMatchingTasksText = "No tasks match your filters.";
// The link under an open stack.
inline constexpr std::string_view kCollapseSeriesText = "Collapse series";

// "1 task", "3 tasks".
std::string taskCountText(std::size_t count);

// A section's count: "3 tasks" when every entry is a single, else "1 series · 3 occurrences".
std::string entriesCountText(const std::vector<TaskListEntry>& entries);

// Under a collapsed stack: "Repeating · 1 upcoming · 2 done · show all" (the done part only
// when some are done).
std::string stackLinkText(const TaskListEntry& stack);
// The stack badge's tool tip: "3 occurrences in this repeating series".
std::string stackBadgeTip(const TaskListEntry& stack);

// What a multiple-choice filter reads: its placeholder with nothing chosen, else "1 block"
// or "2 blocks" ("1 category", "2 categories").
std::string blockSelectionText(std::size_t chosen);
std::string categorySelectionText(std::size_t chosen);

// "High", "Medium", "Low".
std::string priorityLabel(Priority priority);

}  // namespace morrowly::tasks
