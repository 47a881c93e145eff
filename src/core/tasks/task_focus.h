#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/services.h"
#include "core/state/store_document.h"

namespace morrowly::tasks {

enum class DragIntent { Focus, Schedule };

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// The focused task and a task being dragged between the sidebar, the focus card and the
// calendar. Kept in memory only: every start begins with nothing focused or dragged.
struct TaskFocusState {
  std::optional<std::string> focusedTaskId;
  std::optional<std::string> draggedTaskId;
  std::optional<DragIntent> taskDragIntent;
  bool isPointerDragging = false;
  Point dragPointer;
  Point dragGrabOffset;
  bool operator==(const TaskFocusState&) const = default;
};

nlohmann::json toJson(const TaskFocusState& state);

// "focus" or "schedule"; anything else is nothing.
std::optional<DragIntent> dragIntentFromName(std::string_view name);

class TaskFocusStore {
 public:
  explicit TaskFocusStore(EventSink& events) : notifier_(events, "taskFocus") {}

  const TaskFocusState& state() const { return state_; }
  state::ChangeNotifier& changes() { return notifier_; }

  void setFocusedTaskId(std::optional<std::string> id);
  // A missing intent means "focus".
  void startTaskDrag(std::string id, Point pointer, Point grabOffset, std::optional<DragIntent> intent);
  void updateDragPointer(Point pointer);
  // Ends the drag; the last pointer and grab positions stay as they were.
  void endTaskDrag();

 private:
  void set(TaskFocusState next);

  state::ChangeNotifier notifier_;
  TaskFocusState state_;
};

}  // namespace morrowly::tasks
