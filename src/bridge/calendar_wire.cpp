#include "bridge/calendar_wire.h"

#include <cmath>

#include "core/calendar/calendar_day.h"
#include "core/calendar/clock_text.h"
#include "core/tasks/task_normalize.h"

namespace morrowly::bridge::calendar_wire {
namespace {

using nlohmann::json;
using namespace morrowly::calendar;

[[noreturn]] void fail(std::string_view what, std::string_view expected) {
  throw BadParams(std::string(what) + " must be " + std::string(expected));
}

const json& object(const json& value, std::string_view what) {
  if (!value.is_object()) fail(what, "an object");
  return value;
}

const json& member(const json& object, const char* key) {
  static const json kNull;
  const auto it = object.find(key);
  return it == object.end() ? kNull : *it;
}

std::string field(std::string_view what, const char* key) { return std::string(what) + "." + key; }

bool flag(const json& value, std::string_view what) {
  if (!value.is_boolean()) fail(what, "true or false");
  return value.get<bool>();
}

std::int64_t milliseconds(const json& value, std::string_view what) {
  if (!value.is_number_integer()) fail(what, "a whole number of milliseconds");
  return value.get<std::int64_t>();
}

}  // namespace

time::Instant instant(const json& value, std::string_view what) {
  const auto parsed = value.is_string() ? time::parseIsoInstant(value.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) fail(what, "ISO 8601 time text with a zone, such as 2025-03-04T14:30:00.000Z");
  return *parsed;
}

time::LocalDate day(const json& value, std::string_view what) {
  const auto parsed = value.is_string() ? readIsoDay(value.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) fail(what, "a day as YYYY-MM-DD");
  return *parsed;
}

int wholeNumber(const json& value, std::string_view what, int low, int high) {
  const bool whole = value.is_number() && std::isfinite(value.get<double>()) &&
                     value.get<double>() == std::floor(value.get<double>());
  if (!whole || value.get<double>() < low || value.get<double>() > high)
    fail(what, "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
  return static_cast<int>(value.get<double>());
}

CalendarView view(const json& value, std::string_view what) {
  const auto parsed = value.is_string() ? readView(value.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) fail(what, "one of \"month\", \"week\", \"day\", \"three\", \"custom\"");
  return *parsed;
}

tasks::Task task(const json& value, std::string_view what) { return tasks::normalizeStoredTask(object(value, what)); }

std::vector<tasks::Task> taskList(const json& values, std::string_view what) {
  if (!values.is_array()) fail(what, "an array of tasks");
  std::vector<tasks::Task> out;
  out.reserve(values.size());
  for (const json& value : values) out.push_back(task(value, std::string(what) + " element"));
  return out;
}

RowInput rows(const json& values, std::string_view what, const time::Zone& zone) {
  if (!values.is_array()) fail(what, "an array of rows");
  RowInput input;
  input.tasks.reserve(values.size());  // rows point into this list: it must not move
  for (const json& value : values) {
    const std::string name = std::string(what) + " element";
    object(value, name);
    input.tasks.push_back(task(member(value, "task"), field(name, "task")));
    const tasks::Task& t = input.tasks.back();
    const json& due = member(value, "displayDueDate");
    if (due.is_null() && !t.dueDate) fail(field(name, "displayDueDate"), "given when the task has no dueDate");
    const time::Instant at = due.is_null() ? *t.dueDate : instant(due, field(name, "displayDueDate"));
    const json& key = member(value, "rowKey");
    if (!key.is_null() && !key.is_string()) fail(field(name, "rowKey"), "text");
    input.rows.push_back({&t, at, key.is_string() ? key.get<std::string>() : t.id, time::localDateOf(at, zone)});
  }
  return input;
}

GridDrag gridDrag(const json& value, std::string_view what) {
  object(value, what);
  GridDrag drag;
  const json& kind = member(value, "kind");
  const auto parsed = kind.is_string() ? readDragKind(kind.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) fail(field(what, "kind"), "\"move\", \"resize-start\" or \"resize-end\"");
  drag.kind = *parsed;
  const json& id = member(value, "taskId");
  if (!id.is_string()) fail(field(what, "taskId"), "text");
  drag.taskId = id.get<std::string>();
  drag.baseDueDate = instant(member(value, "baseDueDate"), field(what, "baseDueDate"));
  drag.occurrenceOffsetMs = milliseconds(member(value, "occurrenceOffsetMs"), field(what, "occurrenceOffsetMs"));
  switch (drag.kind) {
    case DragKind::Move:
      drag.hasEndDate = flag(member(value, "hasEndDate"), field(what, "hasEndDate"));
      drag.displayDurationMinutes = wholeNumber(member(value, "displayDurationMinutes"),
                                                field(what, "displayDurationMinutes"), kSlotMinutes, 1 << 24);
      drag.displayDurationMs = drag.displayDurationMinutes * kMsPerMinute;
      break;
    case DragKind::ResizeStart:
      drag.baseEndDate = instant(member(value, "baseEndDate"), field(what, "baseEndDate"));
      drag.baseDisplayEndMinute = wholeNumber(member(value, "baseDisplayEndMinute"), field(what, "baseDisplayEndMinute"),
                                              kSlotMinutes, kMinutesPerDay);
      break;
    case DragKind::ResizeEnd:
      drag.baseDisplayStartMinute = wholeNumber(member(value, "baseDisplayStartMinute"),
                                                field(what, "baseDisplayStartMinute"), 0, kMinutesPerDay - kSlotMinutes);
      break;
  }
  return drag;
}

PointerTarget pointerTarget(const json& value, std::string_view what) {
  object(value, what);
  return {day(member(value, "day"), field(what, "day")),
          wholeNumber(member(value, "minuteOfDay"), field(what, "minuteOfDay"), 0, kMinutesPerDay - 1)};
}

SlotSelection slotSelection(const json& value, std::string_view what) {
  object(value, what);
  return {day(member(value, "dayIso"), field(what, "dayIso")),
          wholeNumber(member(value, "startMinuteOfDay"), field(what, "startMinuteOfDay"), 0, kMinutesPerDay - 1),
          wholeNumber(member(value, "endMinuteOfDay"), field(what, "endMinuteOfDay"), 0, kMinutesPerDay - 1)};
}

DropTarget dropTarget(const json& value, std::string_view what) {
  object(value, what);
  DropTarget target;
  const json& kind = member(value, "kind");
  if (kind == "timed") {
    target.kind = DropTarget::Kind::Timed;
    target.minuteOfDay = wholeNumber(member(value, "minuteOfDay"), field(what, "minuteOfDay"), 0, kMinutesPerDay - 1);
  } else if (kind != "all-day") {
    fail(field(what, "kind"), "\"timed\" or \"all-day\"");
  }
  const json& dayIso = member(value, "dayIso");
  if (!dayIso.is_string()) fail(field(what, "dayIso"), "text");
  target.dayIso = dayIso.get<std::string>();
  return target;
}

Point point(const json& value, std::string_view what) {
  object(value, what);
  const json &x = member(value, "x"), &y = member(value, "y");
  if (!x.is_number() || !y.is_number()) fail(what, "an object with the numbers x and y");
  return {x.get<double>(), y.get<double>()};
}

std::optional<Size> windowSize(const json& value, std::string_view what) {
  if (value.is_null()) return std::nullopt;
  object(value, what);
  const json &w = member(value, "width"), &h = member(value, "height");
  if (!w.is_number() || !h.is_number()) fail(what, "null or an object with the numbers width and height");
  return Size{w.get<double>(), h.get<double>()};
}

json toJson(const OccurrenceRow& row) {
  return {{"task", tasks::toStoredJson(*row.task)},
          {"displayDueDate", time::toIso(row.displayDueDate)},
          {"rowKey", row.rowKey}};
}

json toJson(const TimedRange& range) {
  return {{"startMinute", range.startMinute}, {"endMinuteExclusive", range.endMinuteExclusive}};
}

json toJson(const GridDrag& drag) {
  json out = {{"kind", dragKindName(drag.kind)},
              {"taskId", drag.taskId},
              {"baseDueDate", time::toIso(drag.baseDueDate)},
              {"occurrenceOffsetMs", drag.occurrenceOffsetMs}};
  switch (drag.kind) {
    case DragKind::Move:
      out["hasEndDate"] = drag.hasEndDate;
      out["displayDurationMinutes"] = drag.displayDurationMinutes;
      out["displayDurationMs"] = drag.displayDurationMs;
      break;
    case DragKind::ResizeStart:
      out["baseEndDate"] = time::toIso(drag.baseEndDate);
      out["baseDisplayEndMinute"] = drag.baseDisplayEndMinute;
      break;
    case DragKind::ResizeEnd: out["baseDisplayStartMinute"] = drag.baseDisplayStartMinute; break;
  }
  return out;
}

json toJson(const PointerTarget& target) { return {{"day", isoDayText(target.day)}, {"minuteOfDay", target.minuteOfDay}}; }

json toJson(const PreviewRange& preview) {
  return {{"dayIso", isoDayText(preview.day)},
          {"startMinute", preview.startMinute},
          {"endMinuteExclusive", preview.endMinuteExclusive},
          {"startText", formatMinuteOfDay(preview.startMinute)},
          {"endText", formatMinuteOfDay(preview.endMinuteExclusive)}};
}

json toJson(const Schedule& schedule) {
  return {{"taskId", schedule.taskId},
          {"dueDate", time::toIso(schedule.dueDate)},
          {"endDate", schedule.endDate ? json(time::toIso(*schedule.endDate)) : json(nullptr)}};
}

}  // namespace morrowly::bridge::calendar_wire
