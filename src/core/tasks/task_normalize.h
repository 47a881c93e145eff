#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"
#include "core/time/zone.h"

namespace morrowly::tasks {

// What loading set aside or repaired, one line each, for the diagnostic console: stored
// data is never dropped without a word.
using LoadNotes = std::vector<std::string>;

// A clean record from one stored object; never fails. Unknown members are kept as they
// are. A known field whose stored value cannot be read in its type is left out (or, for
// the fields every task has, given its default) and noted.
// A time without a zone is read in `zone`.
Task normalizeStoredTask(const nlohmann::json& stored, const time::Zone& zone, LoadNotes* notes = nullptr);

// Every stored task in order; legacy `categoryId`s are resolved through the legacy
// category list stored beside them (absent or null when there is none). Elements that
// are not objects hold no task and are noted and skipped.
std::vector<Task> normalizeStoredTasks(const nlohmann::json& stored, const nlohmann::json& legacyCategories,
                                       const time::Zone& zone, LoadNotes* notes = nullptr);

// A stored time point: ISO 8601 text naming its zone, or milliseconds since the epoch. The
// rare text without a zone is a wall-clock time in `zone`.
std::optional<time::Instant> readTimePoint(const nlohmann::json& value, const time::Zone& zone);

}  // namespace morrowly::tasks
