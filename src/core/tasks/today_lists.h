#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tasks/task.h"
#include "core/time/instant.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

// Negative when `a` comes first: earlier due first, tasks without a due date last, and on
// equal due times (or neither having one) the more recently updated first.
int compareByDue(const Task& a, const Task& b);

// The home screen's list for a block (all tasks without one): imported events and tasks
// done on an earlier day left out, done tasks only when due today, open tasks whatever
// their date; ordered by compareByDue.
std::vector<Task> blockPanelTasks(const std::vector<Task>& tasks, const std::optional<std::string>& blockName,
                                  time::Instant now, const time::Zone& zone);

// Today's list: open tasks due today, overdue or without a date, and tasks done today;
// no imported events; ordered by compareByDue.
std::vector<Task> todayTasks(const std::vector<Task>& tasks, time::Instant now, const time::Zone& zone);

}  // namespace morrowly::tasks
