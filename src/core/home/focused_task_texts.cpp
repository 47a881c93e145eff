/*
 * Makes the texts the focus card shows. For a focused task these are the priority and due chips,
 * the due status and the button labels; with no focus, a headline and hint. The due status
 * compares the due date with today in the given zone.
 */
#include "core/home/focused_task_texts.h"

#include "core/home/focus_cards.h"
#include "core/tasks/date_format.h"
#include "core/tasks/day_tests.h"

namespace morrowly::home {
namespace {

std::string priorityChip(const tasks::Task& task) {
  if (task.critical) return "Critical";
  if (!task.priority) return "No priority";
  std::string name(tasks::priorityName(*task.priority));
  // Capitalises by ASCII offset, which is right for a name beginning with a lowercase letter:
  // "high" becomes "High".
  name.front() = static_cast<char>(name.front() - 'a' + 'A');
  return name;
}

std::optional<DueStatus> dueStatus(const tasks::Task& task, time::Instant now, const time::Zone& zone) {
  // Overdue is tested first, so a date before today never reads as due today.
  if (tasks::isBeforeToday(task.dueDate, now, zone)) return DueStatus::Overdue;
  if (tasks::isToday(task.dueDate, now, zone)) return DueStatus::DueToday;
  return std::nullopt;
}

}  // namespace

FocusedTaskTexts focusedTaskTexts(const tasks::Task& task, time::Instant now, const time::Zone& zone,
                                  const time::UserLocale& locale) {
  FocusedTaskTexts texts;
  texts.priorityChip = priorityChip(task);
  texts.dueChip = task.dueDate ? tasks::formatDue(*task.dueDate, zone, locale) : "No Due Date";
  texts.status = dueStatus(task, now, zone);
  // statusText is set only when there is a status, so the two are either both set or both empty.
  if (texts.status) texts.statusText = *texts.status == DueStatus::Overdue ? "OVERDUE" : "DUE TODAY";
  texts.edit = {"Edit task", "Edit task", "Change title, due date, and details"};
  // The short label differs from the tooltip title only for an open task, where the button reads
  // "Mark complete".
  texts.complete = task.done ? ButtonText{"Mark as active", "Mark as active", "Move this task back to your active list"}
                             : ButtonText{"Mark as complete", "Mark complete", "Finish this task for today"};
  return texts;
}

EmptyCardText emptyCardText(const std::vector<tasks::Task>& list) {
  if (list.empty()) return {"Nothing here yet", "Add a task from the sidebar or Tasks page."};
  // Reached only with a non-empty list; no active task there means every task is done.
  if (activeCount(list) == 0) return {"All caught up", "Every task in this view is done for today."};
  return {"Pick a task to focus", "Swipe up Today in the sidebar or drag a task here."};
}

}  // namespace morrowly::home
