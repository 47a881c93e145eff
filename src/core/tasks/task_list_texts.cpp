/*
 * Builds the task list's display strings: counts with a singular or plural noun, a stack's link
 * and badge texts, the labels of the filter selections, and a capitalised priority label. The
 * stack texts count a TaskListEntry's tasks and how many of them are done.
 */
#include "core/tasks/task_list_texts.h"

#include <algorithm>
#include <cctype>

namespace morrowly::tasks {
namespace {

// Only exactly one takes the singular; zero takes the plural, as in "0 tasks".
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// With nothing chosen, the placeholder shows instead of "0 blocks".
std::string selectionText(std::size_t chosen, std::string_view placeholder, std::string_view one,
                          std::string_view many) {
  return chosen == 0 ? std::string(placeholder) : counted(chosen, one, many);
}

std::size_t doneCount(const TaskListEntry& stack) {
  return static_cast<std::size_t>(
      std::count_if(stack.tasks.begin(), stack.tasks.end(), [](const Task& t) { return t.done; }));
}

}  // namespace

std::string taskCountText(std::size_t count) { return counted(count, "task", "tasks"); }

std::string entriesCountText(const std::vector<TaskListEntry>& entries) {
  std::size_t tasks = 0;
  for (const auto& entry : entries) tasks += entry.tasks.size();
  // A single stack among the entries switches the whole section to the series form. An empty list
  // counts as all singles and reads "0 tasks".
  const bool allSingles = std::none_of(entries.begin(), entries.end(),
                                       [](const TaskListEntry& e) { return e.isStack(); });
  if (allSingles) return taskCountText(tasks);
  // Singles count as series here too: two stacks of 3 plus one single read "3 series · 7
  // occurrences".
  return std::to_string(entries.size()) + " series · " + std::to_string(tasks) + " occurrences";
}

std::string stackLinkText(const TaskListEntry& stack) {
  const std::size_t done = doneCount(stack);
  // Upcoming is the stack's size minus its done tasks, so 5 tasks with 2 done read "3 upcoming · 2
  // done".
  std::string text = "Repeating · " + std::to_string(stack.tasks.size() - done) + " upcoming";
  if (done > 0) text += " · " + std::to_string(done) + " done";
  return text + " · show all";
}

std::string stackBadgeTip(const TaskListEntry& stack) {
  return std::to_string(stack.tasks.size()) + " occurrences in this repeating series";
}

std::string blockSelectionText(std::size_t chosen) { return selectionText(chosen, "All blocks", "block", "blocks"); }

std::string categorySelectionText(std::size_t chosen) {
  return selectionText(chosen, "All categories", "category", "categories");
}

std::string priorityLabel(Priority priority) {
  std::string label(priorityName(priority));
  // Only the first byte is upper-cased, passed through unsigned char so that std::toupper gets a
  // valid argument; "high" becomes "High".
  if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
  return label;
}

}  // namespace morrowly::tasks
