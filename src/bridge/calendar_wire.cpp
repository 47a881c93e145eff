/*
 * Converts calendar arguments arriving as JSON into calendar values, and converts calendar results
 * back into JSON. Each reader checks the type and range of every member it needs. When a member
 * cannot be read, the reader calls mustBe with a path built by field(), such as where plus
 * "taskId". The row readers fill a RowInput whose rows hold pointers into that same object's task
 * list, so each task is appended just before its row and the list is reserved up front. The drag
 * reader reads only the members that its kind uses, and the drag writer emits the same members for
 * each kind.
 */
#include "bridge/calendar_wire.h"

#include "bridge/wire.h"
#include "core/calendar/calendar_day.h"
#include "core/calendar/clock_text.h"
#include "core/tasks/task_normalize.h"

namespace morrowly::bridge::calendar_wire {
namespace {

using nlohmann::json;
using namespace morrowly::calendar;

// Accepts only JSON integers, so 1.5, "1500" and a number written as 3.0 all fail, while 3 passes.
std::int64_t milliseconds(const json& value, std::string_view where) {
  if (!value.is_number_integer()) mustBe(where, "a whole number of milliseconds");
  return value.get<std::int64_t>();
}

// Appends the row of the last task of `input`.
void addRowOf(const json& value, std::string_view where, const time::Zone& zone, RowInput& input) {
  // Precondition: the task for this row was pushed just before the call. The row keeps &t, which
  // stays valid only while input.tasks does not reallocate.
  const tasks::Task& t = input.tasks.back();
  const json& due = member(value, "displayDueDate");
  // displayDueDate may be absent only when the task carries its own dueDate, because the row then
  // has no time to fall back to.
  if (due.is_null() && !t.dueDate) mustBe(field(where, "displayDueDate"), "given when the task has no dueDate");
  const time::Instant at = due.is_null() ? *t.dueDate : instantAt(due, field(where, "displayDueDate"));
  const json& key = member(value, "rowKey");
  // A null or absent rowKey is allowed, but a number or an object is rejected rather than
  // converted.
  if (!key.is_null() && !key.is_string()) mustBe(field(where, "rowKey"), "text");
  // The row's local date comes from its display instant in `zone`, not from the task's dueDate, so
  // two rows of one task can fall on different days.
  input.rows.push_back({&t, at, key.is_string() ? key.get<std::string>() : t.id, time::localDateOf(at, zone)});
}

// Appends the row and the task it carries to `input`, whose task list has room for it.
void addRow(const json& value, std::string_view where, const time::Zone& zone, RowInput& input) {
  // Only the check matters here: it stops member() from being called on a non-object.
  objectAt(value, where);
  const json& stored = member(value, "task");
  // The normalised task goes into the reserved list, which leaves back() for addRowOf pointing at
  // it.
  input.tasks.push_back(tasks::normalizeStoredTask(objectAt(stored, field(where, "task")), zone));
  addRowOf(value, where, zone, input);
}

}  // namespace

CalendarView view(const json& value, std::string_view where) {
  // A non-string turns into nullopt, so a number or null gets the same error as an unknown view
  // name.
  const auto parsed = value.is_string() ? readView(value.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) mustBe(where, "one of \"month\", \"week\", \"day\", \"three\", \"custom\"");
  return *parsed;
}

RowInput rows(const json& values, std::string_view where, const time::Zone& zone) {
  // An empty array gives a RowInput with no tasks and no rows.
  if (!values.is_array()) mustBe(where, "an array of rows");
  RowInput input;
  input.tasks.reserve(values.size());  // rows point into this list: it must not move
  // The path gains " element" for every item but no index, so errors in different elements read
  // alike.
  for (const json& value : values) addRow(value, std::string(where) + " element", zone, input);
  return input;
}

RowInput row(const json& value, std::string_view where, const time::Zone& zone) {
  RowInput input;
  // Reserved for the same reason as in rows(): the single row points into this list.
  input.tasks.reserve(1);
  addRow(value, where, zone, input);
  return input;
}

RowInput storedRow(const json& value, std::string_view where, const time::Zone& zone, const tasks::TaskStore& store) {
  objectAt(value, where);
  const json& id = member(value, "taskId");
  // An inline task wins over taskId. When both are absent, row() runs and reports the missing
  // task.
  if (!member(value, "task").is_null() || id.is_null()) return row(value, where, zone);
  if (!id.is_string()) mustBe(field(where, "taskId"), "text");
  // The stored task is copied into input.tasks, so the row points at the copy and never at the
  // store.
  const tasks::Task* found = store.findTask(id.get_ref<const std::string&>());
  if (!found) mustBe(field(where, "taskId"), "the id of a stored task");
  RowInput input;
  input.tasks.push_back(*found);
  addRowOf(value, where, zone, input);
  return input;
}

GridDrag gridDrag(const json& value, std::string_view where) {
  objectAt(value, where);
  GridDrag drag;
  const json& kind = member(value, "kind");
  // As in view(), a non-string kind fails with the same message as an unknown name.
  const auto parsed = kind.is_string() ? readDragKind(kind.get_ref<const std::string&>()) : std::nullopt;
  if (!parsed) mustBe(field(where, "kind"), "\"move\", \"resize-start\" or \"resize-end\"");
  drag.kind = *parsed;
  const json& id = member(value, "taskId");
  if (!id.is_string()) mustBe(field(where, "taskId"), "text");
  drag.taskId = id.get<std::string>();
  // The base due date and the occurrence offset are read for every kind. The remaining members
  // depend on the kind, and any member left unread keeps GridDrag's default.
  drag.baseDueDate = instantAt(member(value, "baseDueDate"), field(where, "baseDueDate"));
  drag.occurrenceOffsetMs = milliseconds(member(value, "occurrenceOffsetMs"), field(where, "occurrenceOffsetMs"));
  switch (drag.kind) {
    case DragKind::Move:
      drag.hasEndDate = booleanAt(member(value, "hasEndDate"), field(where, "hasEndDate"));
      // A move's duration is at least one slot, with an upper bound of 1 << 24 minutes.
      drag.displayDurationMinutes = wholeNumberAt(member(value, "displayDurationMinutes"),
                                                  field(where, "displayDurationMinutes"), kSlotMinutes, 1 << 24);
      // The millisecond duration is derived here and is never read from the input, so 30 minutes
      // gives 30 * kMsPerMinute.
      drag.displayDurationMs = drag.displayDurationMinutes * kMsPerMinute;
      break;
    case DragKind::ResizeStart:
      drag.baseEndDate = instantAt(member(value, "baseEndDate"), field(where, "baseEndDate"));
      // The original end minute is bounded between one slot and kMinutesPerDay, which allows an
      // end at midnight.
      drag.baseDisplayEndMinute = wholeNumberAt(member(value, "baseDisplayEndMinute"),
                                                field(where, "baseDisplayEndMinute"), kSlotMinutes, kMinutesPerDay);
      break;
    case DragKind::ResizeEnd:
      // The original start minute is capped at kMinutesPerDay - kSlotMinutes, which leaves room
      // for at least one slot before the day ends.
      drag.baseDisplayStartMinute = wholeNumberAt(member(value, "baseDisplayStartMinute"),
                                                  field(where, "baseDisplayStartMinute"), 0,
                                                  kMinutesPerDay - kSlotMinutes);
      break;
  }
  return drag;
}

PointerTarget pointerTarget(const json& value, std::string_view where) {
  objectAt(value, where);
  // The minute is bounded from 0 to kMinutesPerDay - 1, so a pointer position can never sit at
  // midnight of the next day.
  return {dayAt(member(value, "day"), field(where, "day")),
          wholeNumberAt(member(value, "minuteOfDay"), field(where, "minuteOfDay"), 0, kMinutesPerDay - 1)};
}

SlotSelection slotSelection(const json& value, std::string_view where) {
  objectAt(value, where);
  return {dayAt(member(value, "dayIso"), field(where, "dayIso")),
          wholeNumberAt(member(value, "startMinuteOfDay"), field(where, "startMinuteOfDay"), 0, kMinutesPerDay - 1),
          wholeNumberAt(member(value, "endMinuteOfDay"), field(where, "endMinuteOfDay"), 0, kMinutesPerDay - 1)};
}

DropTarget dropTarget(const json& value, std::string_view where) {
  objectAt(value, where);
  DropTarget target;
  const json& kind = member(value, "kind");
  // Comparing a JSON value with text is false for a non-string kind, so a number falls through to
  // the error below.
  if (kind == "timed") {
    target.kind = DropTarget::Kind::Timed;
    target.minuteOfDay = wholeNumberAt(member(value, "minuteOfDay"), field(where, "minuteOfDay"), 0,
                                       kMinutesPerDay - 1);
  } else if (kind != "all-day") {
    // "all-day" keeps DropTarget's default kind and minuteOfDay, because no minute is read for it.
    mustBe(field(where, "kind"), "\"timed\" or \"all-day\"");
  }
  const json& dayIso = member(value, "dayIso");
  // dayIso is kept as raw text here, whereas the pointer target and the slot selection parse
  // theirs with dayAt.
  if (!dayIso.is_string()) mustBe(field(where, "dayIso"), "text");
  target.dayIso = dayIso.get<std::string>();
  return target;
}

Point point(const json& value, std::string_view where) {
  objectAt(value, where);
  const json &x = member(value, "x"), &y = member(value, "y");
  // Any JSON number is accepted, including fractions. The message names the whole object rather
  // than the missing member.
  if (!x.is_number() || !y.is_number()) mustBe(where, "an object with the numbers x and y");
  return {x.get<double>(), y.get<double>()};
}

std::optional<Size> windowSize(const json& value, std::string_view where) {
  // Null is tested before objectAt, so null means "no size" instead of producing a type error.
  if (value.is_null()) return std::nullopt;
  objectAt(value, where);
  const json &w = member(value, "width"), &h = member(value, "height");
  if (!w.is_number() || !h.is_number()) mustBe(where, "null or an object with the numbers width and height");
  return Size{w.get<double>(), h.get<double>()};
}

json toJson(const OccurrenceRow& row) {
  // Dereferences row.task, so the row must still point into a live task list, such as the RowInput
  // it came from.
  return {{"task", tasks::toStoredJson(*row.task)},
          {"displayDueDate", time::toIso(row.displayDueDate)},
          {"rowKey", row.rowKey}};
}

json toJson(const TimedRange& range) {
  return {{"startMinute", range.startMinute}, {"endMinuteExclusive", range.endMinuteExclusive}};
}

json toJson(const GridDrag& drag) {
  // Writes the members that gridDrag reads for each kind, plus displayDurationMs for a move, which
  // the reader derives again instead of reading it.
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

json toJson(const PointerTarget& target) {
  return {{"day", isoDayText(target.day)}, {"minuteOfDay", target.minuteOfDay}};
}

json toJson(const PreviewRange& preview) {
  // Both text labels are formatted from the same minute values that are sent as numbers, so they
  // cannot disagree with them.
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
