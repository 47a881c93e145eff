/*
 * Decides what happens when a dragged task is dropped on the home focus card. A drop focuses the
 * task only when the drag is a focus drag, the pointer is inside the card's rectangle and the
 * dragged id is found in the card's list. dropOnFocusCard reads the drag from the focus store,
 * applies the focus and then ends the drag.
 */
#include "core/home/focus_card_drop.h"

#include "core/home/focused_task.h"

namespace morrowly::home {

bool pointInCard(tasks::Point pointer, const CardRect& card) {
  // A closed rectangle: a pointer exactly on an edge counts as inside.
  return pointer.x >= card.left && pointer.x <= card.right && pointer.y >= card.top && pointer.y <= card.bottom;
}

bool isFocusDrag(const tasks::TaskFocusState& state) {
  return state.isPointerDragging && state.taskDragIntent == tasks::DragIntent::Focus;
}

std::optional<std::string> droppedTaskToFocus(const tasks::TaskFocusState& state, const std::vector<tasks::Task>& list,
                                              tasks::Point pointer, const CardRect& card) {
  if (!isFocusDrag(state) || !pointInCard(pointer, card)) return std::nullopt;
  const tasks::Task* dropped = taskInList(list, state.draggedTaskId);
  // A dragged id not found in `list` gives no focus, even for a drop on the card.
  return dropped ? std::optional(dropped->id) : std::nullopt;
}

void dropOnFocusCard(tasks::TaskFocusStore& focus, const std::vector<tasks::Task>& list, tasks::Point pointer,
                     const CardRect& card) {
  // The drag state is read before endTaskDrag clears it. The drag is then ended whether or not a
  // task was focused, so a drop outside the card still stops the drag.
  if (auto id = droppedTaskToFocus(focus.state(), list, pointer, card)) focus.setFocusedTaskId(std::move(id));
  focus.endTaskDrag();
}

}  // namespace morrowly::home
