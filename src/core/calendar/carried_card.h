#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// The card that follows the pointer while a task is carried from the sidebar.
struct CarriedCard {
  std::string taskId;
  std::string priorityText;  // "CRITICAL", "HIGH PRIORITY", "NO PRIORITY"
  std::string dueText;       // formatDue of the task's dueDate, or "No time"
  std::string title;
};

CarriedCard carriedCard(const tasks::Task& task, const time::Zone& zone, const time::UserLocale& locale);

nlohmann::json toJson(const CarriedCard& card);

}  // namespace morrowly::calendar
