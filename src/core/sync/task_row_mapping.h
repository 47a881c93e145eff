#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"

namespace morrowly::sync {

// For every task listed in another's `children_tasks`, that other task's id; when two
// list the same child, the later in the list wins.
std::map<std::string, std::string> parentMap(const std::vector<tasks::Task>& tasks);

// A full row of the table `tasks`: every column, with explicit nulls, so all rows of a
// batch carry the same keys.
nlohmann::json taskToRow(const tasks::Task& task, const std::string& userId,
                         const std::optional<std::string>& parentId);

// A deletion marker: only the six columns it owns, so an existing row keeps the rest.
nlohmann::json deletionMarker(const std::string& id, const std::string& userId, const std::string& isoNow);

// A pulled row as a task, taken as stored (no normalising): unparsable creation and
// change times become the epoch, other unparsable times are left out. `parent_id` is
// not read: the local list keeps its own children.
tasks::Task taskFromRow(const nlohmann::json& row, std::vector<std::string> childrenTasks);

}  // namespace morrowly::sync
