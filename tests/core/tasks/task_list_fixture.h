#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_stacks.h"
#include "core/time/user_locale.h"

namespace morrowly::tasks::testing {

// A task whose title is its id unless the edit says otherwise.
template <class Edit>
Task makeTask(std::string id, Edit edit) {
  Task task;
  task.title = id;
  task.id = std::move(id);
  edit(task);
  return task;
}
inline Task makeTask(std::string id) {
  return makeTask(std::move(id), [](Task&) {});
}

inline std::vector<std::string> ids(const std::vector<Task>& tasks) {
  std::vector<std::string> out;
  for (const auto& task : tasks) out.push_back(task.id);
  return out;
}

// Entries as "id" for a single and "rep[a b c]" for a stack.
inline std::vector<std::string> entryIds(const std::vector<TaskListEntry>& entries) {
  std::vector<std::string> out;
  for (const auto& entry : entries) {
    std::string text = entry.representativeTask().id;
    if (entry.isStack()) {
      text += "[";
      for (const auto& task : entry.tasks) text += (text.back() == '[' ? "" : " ") + task.id;
      text += "]";
    }
    out.push_back(text);
  }
  return out;
}

inline const time::UserLocale& english() {
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  return locale;
}

}  // namespace morrowly::tasks::testing
