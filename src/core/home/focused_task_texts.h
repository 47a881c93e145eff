#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::home {

struct ButtonText {
  std::string label;
  std::string tooltipTitle;
  std::string tooltipDescription;
};

enum class DueStatus { Overdue, DueToday };

// What the focus card shows of its focused task, every text made.
struct FocusedTaskTexts {
  std::string priorityChip;  // "Critical", "High", "Medium", "Low" or "No priority"
  std::string dueChip;       // formatDue, or "No Due Date"
  std::optional<DueStatus> status;
  std::optional<std::string> statusText;  // "OVERDUE" or "DUE TODAY"
  ButtonText edit;
  ButtonText complete;  // "Mark as complete" for an open task, "Mark as active" for a done one
};

FocusedTaskTexts focusedTaskTexts(const tasks::Task& task, time::Instant now, const time::Zone& zone,
                                  const time::UserLocale& locale);

// The focus card's headline and hint when it focuses no task.
struct EmptyCardText {
  std::string headline;
  std::string hint;
};

// By case: an empty list, a list of done tasks only, or open tasks none of which is focused.
EmptyCardText emptyCardText(const std::vector<tasks::Task>& list);

}  // namespace morrowly::home
