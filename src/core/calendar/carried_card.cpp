/*
 * Builds the card that follows the pointer while a sidebar task is dragged, and writes it as JSON.
 * A task without urgency reads "NO PRIORITY" once upper-cased, and one without a dueDate shows "No
 * time".
 */
#include "core/calendar/carried_card.h"

#include "core/calendar/item_text.h"
#include "core/tasks/date_format.h"

namespace morrowly::calendar {

CarriedCard carriedCard(const tasks::Task& task, const time::Zone& zone, const time::UserLocale& locale) {
  return {task.id, upperCase(urgencyText(task).value_or("No priority")),
          task.dueDate ? tasks::formatDue(*task.dueDate, zone, locale) : "No time", task.title};
}

nlohmann::json toJson(const CarriedCard& card) {
  return {
      {"taskId", card.taskId}, {"priorityText", card.priorityText}, {"dueText", card.dueText}, {"title", card.title}};
}

}  // namespace morrowly::calendar
