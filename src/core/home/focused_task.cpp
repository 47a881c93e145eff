/*
 * Chooses which task the focus card focuses and writes that choice into the focus store.
 * taskInList looks a task up by id in list order. focusFor keeps the current focus only when that
 * lookup finds an open task. applyFocusChoice feeds the store's own focus back through focusFor.
 */
#include "core/home/focused_task.h"

#include <algorithm>

namespace morrowly::home {

const tasks::Task* taskInList(const std::vector<tasks::Task>& list, const std::optional<std::string>& id) {
  if (!id) return nullptr;
  const auto it = std::find_if(list.begin(), list.end(), [&](const tasks::Task& t) { return t.id == *id; });
  // The pointer points into the vector, so it stays valid only while that list is neither changed
  // nor destroyed.
  return it == list.end() ? nullptr : &*it;
}

std::optional<std::string> focusFor(const std::vector<tasks::Task>& list,
                                    const std::optional<std::string>& focusedTaskId) {
  const tasks::Task* focused = taskInList(list, focusedTaskId);
  if (focused && !focused->done) return focused->id;
  // Example: a focus on a done task in [done A, open B, open C] moves to B, the first open task in
  // list order.
  const auto open = std::find_if(list.begin(), list.end(), [](const tasks::Task& t) { return !t.done; });
  return open == list.end() ? std::nullopt : std::optional(open->id);
}

void applyFocusChoice(tasks::TaskFocusStore& focus, const std::vector<tasks::Task>& list) {
  focus.setFocusedTaskId(focusFor(list, focus.state().focusedTaskId));
}

}  // namespace morrowly::home
