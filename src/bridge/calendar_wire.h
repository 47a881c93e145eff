#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/calendar/calendar_nav.h"
#include "core/calendar/grid_drag.h"
#include "core/calendar/slot_selection.h"
#include "core/calendar/task_drop.h"
#include "core/calendar/timed_layout.h"
#include "core/tasks/task.h"
#include "core/tasks/task_store.h"

namespace morrowly::bridge::calendar_wire {

// The calendar's values as they cross the bridge: days as "YYYY-MM-DD", instants as ISO
// 8601 UTC text. Readers take the value and where it sits ("argument 1 (drag)"), and throw
// BadParams naming the member they cannot read.

calendar::CalendarView view(const nlohmann::json& value, std::string_view where);

// The tasks a call names, read with the stored-form normaliser. Rows point into `tasks`.
struct RowInput {
  std::vector<tasks::Task> tasks;
  std::vector<calendar::OccurrenceRow> rows;
};
// A row is {task, displayDueDate?, rowKey?}: the time defaults to the task's dueDate, the
// key to its id.
RowInput rows(const nlohmann::json& values, std::string_view where, const time::Zone& zone);
RowInput row(const nlohmann::json& value, std::string_view where, const time::Zone& zone);
// The same, or {taskId, displayDueDate?, rowKey?} naming a task of the store, so the grid
// need not send a record the core already holds.
RowInput storedRow(const nlohmann::json& value, std::string_view where, const time::Zone& zone,
                   const tasks::TaskStore& store);

calendar::GridDrag gridDrag(const nlohmann::json& value, std::string_view where);
calendar::PointerTarget pointerTarget(const nlohmann::json& value, std::string_view where);
calendar::SlotSelection slotSelection(const nlohmann::json& value, std::string_view where);
calendar::DropTarget dropTarget(const nlohmann::json& value, std::string_view where);
calendar::Point point(const nlohmann::json& value, std::string_view where);
// Null for none.
std::optional<calendar::Size> windowSize(const nlohmann::json& value, std::string_view where);

nlohmann::json toJson(const calendar::OccurrenceRow& row);
nlohmann::json toJson(const calendar::TimedRange& range);
nlohmann::json toJson(const calendar::GridDrag& drag);
nlohmann::json toJson(const calendar::PointerTarget& target);
nlohmann::json toJson(const calendar::PreviewRange& preview);
nlohmann::json toJson(const calendar::Schedule& schedule);

}  // namespace morrowly::bridge::calendar_wire
