#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "bridge/params.h"
#include "core/calendar/calendar_nav.h"
#include "core/calendar/grid_drag.h"
#include "core/calendar/slot_selection.h"
#include "core/calendar/task_drop.h"
#include "core/calendar/timed_layout.h"
#include "core/tasks/task.h"

namespace morrowly::bridge::calendar_wire {

// The calendar's values as they cross the bridge: days as "YYYY-MM-DD", instants as ISO
// 8601 UTC text. Readers throw BadParams with the argument's position and name.

time::Instant instant(const nlohmann::json& value, std::string_view what);
time::LocalDate day(const nlohmann::json& value, std::string_view what);
int wholeNumber(const nlohmann::json& value, std::string_view what, int low, int high);
calendar::CalendarView view(const nlohmann::json& value, std::string_view what);

// The tasks a call names: read with the stored-form normaliser. Rows point into `tasks`.
struct RowInput {
  std::vector<tasks::Task> tasks;
  std::vector<calendar::OccurrenceRow> rows;
};
// A row is {task, displayDueDate?, rowKey?}: the time defaults to the task's dueDate, the
// key to its id.
RowInput rows(const nlohmann::json& values, std::string_view what, const time::Zone& zone);
std::vector<tasks::Task> taskList(const nlohmann::json& values, std::string_view what);
tasks::Task task(const nlohmann::json& value, std::string_view what);

calendar::GridDrag gridDrag(const nlohmann::json& value, std::string_view what);
calendar::PointerTarget pointerTarget(const nlohmann::json& value, std::string_view what);
calendar::SlotSelection slotSelection(const nlohmann::json& value, std::string_view what);
calendar::DropTarget dropTarget(const nlohmann::json& value, std::string_view what);
calendar::Point point(const nlohmann::json& value, std::string_view what);
std::optional<calendar::Size> windowSize(const nlohmann::json& value, std::string_view what);

nlohmann::json toJson(const calendar::OccurrenceRow& row);
nlohmann::json toJson(const calendar::TimedRange& range);
nlohmann::json toJson(const calendar::GridDrag& drag);
nlohmann::json toJson(const calendar::PointerTarget& target);
nlohmann::json toJson(const calendar::PreviewRange& preview);
nlohmann::json toJson(const calendar::Schedule& schedule);

}  // namespace morrowly::bridge::calendar_wire
