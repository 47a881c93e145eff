/*
 * Holds the focused task and the state of a task drag, and writes them as JSON for the face. Each
 * mutator copies the state, changes the copy and hands it to set. set stores the copy and notifies
 * listeners only when it differs, so a repeated identical update sends no change.
 */
#include "core/tasks/task_focus.h"

namespace morrowly::tasks {

using nlohmann::json;

namespace {

json point(Point p) { return {{"x", p.x}, {"y", p.y}}; }

json optionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(); }

}  // namespace

json toJson(const TaskFocusState& state) {
  json intent;
  // The intent is null while no drag has one.
  if (state.taskDragIntent) intent = *state.taskDragIntent == DragIntent::Schedule ? "schedule" : "focus";
  return {{"focusedTaskId", optionalText(state.focusedTaskId)},
          {"draggedTaskId", optionalText(state.draggedTaskId)},
          {"taskDragIntent", intent},
          {"isPointerDragging", state.isPointerDragging},
          {"dragPointer", point(state.dragPointer)},
          {"dragGrabOffset", point(state.dragGrabOffset)}};
}

std::optional<DragIntent> dragIntentFromName(std::string_view name) {
  if (name == "focus") return DragIntent::Focus;
  if (name == "schedule") return DragIntent::Schedule;
  // Unknown names give nothing rather than a default.
  return std::nullopt;
}

void TaskFocusStore::set(TaskFocusState next) {
  if (next == state_) return;
  state_ = std::move(next);
  notifier_.changed();
}

void TaskFocusStore::setFocusedTaskId(std::optional<std::string> id) {
  auto next = state_;
  next.focusedTaskId = std::move(id);
  set(std::move(next));
}

void TaskFocusStore::startTaskDrag(std::string id, Point pointer, Point grabOffset, std::optional<DragIntent> intent) {
  auto next = state_;
  next.draggedTaskId = std::move(id);
  // A drag started without an intent focuses.
  next.taskDragIntent = intent.value_or(DragIntent::Focus);
  next.isPointerDragging = true;
  next.dragPointer = pointer;
  next.dragGrabOffset = grabOffset;
  set(std::move(next));
}

void TaskFocusStore::updateDragPointer(Point pointer) {
  auto next = state_;
  next.dragPointer = pointer;
  set(std::move(next));
}

// The last pointer and grab offset stay as they were; only the id, the intent and the dragging
// flag are cleared.
void TaskFocusStore::endTaskDrag() {
  auto next = state_;
  next.draggedTaskId.reset();
  next.taskDragIntent.reset();
  next.isPointerDragging = false;
  set(std::move(next));
}

}  // namespace morrowly::tasks
