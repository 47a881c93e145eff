#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tasks/task.h"
#include "core/time/zone.h"

namespace morrowly::home {

enum class CriticalStatus { Overdue, DueToday, Critical };

// "overdue", "dueToday", "critical": the face picks the badge's icon by it.
std::string_view criticalStatusName(CriticalStatus status);
// "OVERDUE", "DUE TODAY", "CRITICAL".
std::string_view criticalStatusWord(CriticalStatus status);

struct CriticalReminder {
  CriticalStatus status = CriticalStatus::Critical;
  tasks::Task first;                // the earliest candidate
  std::vector<std::string> tags;    // its non-empty tags
  int others = 0;                   // how many candidates besides the first
  std::optional<std::string> more;  // "+2 more" when there are others
};

// Open critical tasks without a due date or due on a day up to today, earliest due first
// (undated last, ties in list order); nothing when there are none.
std::optional<CriticalReminder> criticalReminder(const std::vector<tasks::Task>& tasks, time::Instant now,
                                                 const time::Zone& zone);

}  // namespace morrowly::home
