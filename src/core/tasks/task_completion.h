#pragma once

#include <optional>
#include <string>

#include "core/base/services.h"
#include "core/tasks/task.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

// Completing an open task that repeats: either it moves on to its next occurrence and a
// done copy of the finished occurrence is split off, or its series is over and it is done.
struct Completion {
  Task task;
  std::optional<Task> doneCopy;
};

// For an open task with a rule and a due date; the done copy gets a fresh id from `ids`.
Completion completeRepeating(const Task& task, time::Instant now, const time::Zone& zone, IdGenerator& ids);

}  // namespace morrowly::tasks
