#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/tasks/task_focus.h"

namespace morrowly::home {

// The focus card's rectangle on screen, as the face measured it.
struct CardRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// Edges count as inside.
bool pointInCard(tasks::Point pointer, const CardRect& card);

// A drag aimed at the focus card is under way.
bool isFocusDrag(const tasks::TaskFocusState& state);

// The task a drop at `pointer` focuses: the dragged task when the drag aims at the card,
// the pointer is on the card and the task is one of the card's list; else none.
std::optional<std::string> droppedTaskToFocus(const tasks::TaskFocusState& state, const std::vector<tasks::Task>& list,
                                              tasks::Point pointer, const CardRect& card);

// The pointer is let go: focuses what droppedTaskToFocus gives, and ends the drag in
// every case.
void dropOnFocusCard(tasks::TaskFocusStore& focus, const std::vector<tasks::Task>& list, tasks::Point pointer,
                     const CardRect& card);

}  // namespace morrowly::home
