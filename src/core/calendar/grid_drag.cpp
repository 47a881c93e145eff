/*
 * Moves and resizes task blocks on the time grid. beginGridDrag snapshots the block and its task
 * into a GridDrag plus the starting PointerTarget. While the pointer moves, dragPreview turns that
 * snapshot and a target into a minute range to draw. On release, commitGridDrag turns the final
 * target into the Schedule to store, mapping a repeating occurrence back onto the series' own
 * dueDate. Preview and commit read only the snapshot, not the current task, so they must follow
 * beginGridDrag for the same drag.
 */
#include "core/calendar/grid_drag.h"

#include <algorithm>

#include "core/calendar/calendar_day.h"

namespace morrowly::calendar {
namespace {

constexpr std::int64_t kSlotMs = kSlotMinutes * kMsPerMinute;
// The order must match DragKind's enumerators, since both lookups index by the enum value.
constexpr std::string_view kKindNames[] = {"move", "resize-start", "resize-end"};

// Bounds as the page applies them: the upper one wins when the range is empty.
int clampMinute(int value, int low, int high) { return std::min(std::max(value, low), high); }

// The task's own time for a slot of one of its occurrences.
time::Instant backToSeries(time::Instant slot, std::int64_t offsetMs, const time::Zone& zone) {
  // Subtracts the occurrence's wall-clock offset. If a series is due Mon 09:00 and the dragged
  // occurrence is Wed 09:00, dropping it on Wed 10:00 gives Mon 10:00 on the clock, even across a
  // DST change.
  return offsetMs == 0 ? slot : fromWallMs(wallMs(slot, zone) - offsetMs, zone);
}

}  // namespace

std::string_view dragKindName(DragKind kind) { return kKindNames[static_cast<int>(kind)]; }

std::optional<DragKind> readDragKind(std::string_view name) {
  for (int i = 0; i < 3; ++i)
    if (kKindNames[i] == name) return static_cast<DragKind>(i);
  return std::nullopt;
}

std::optional<DragStart> beginGridDrag(DragKind kind, const OccurrenceRow& row, const time::Zone& zone) {
  const tasks::Task& task = *row.task;
  // ICS tasks and tasks without a dueDate cannot be dragged.
  if (tasks::isIcsTask(task) || !task.dueDate) return std::nullopt;
  const TimedRange range = timedRange(row, zone);
  DragStart start;
  GridDrag& drag = start.drag;
  drag.kind = kind;
  drag.taskId = task.id;
  drag.baseDueDate = *task.dueDate;
  drag.occurrenceOffsetMs = task.recurrence ? wallMs(row.displayDueDate, zone) - wallMs(*task.dueDate, zone) : 0;
  drag.hasEndDate = task.endDate.has_value();
  drag.displayDurationMinutes = range.spanMinutes;
  drag.displayDurationMs = range.spanMinutes * kMsPerMinute;
  // Uses the task's end only when it lies after the due time; otherwise uses due plus 15 minutes.
  // This way resize-start always has a later end to clamp against.
  drag.baseEndDate = task.endDate && *task.endDate > *task.dueDate ? *task.endDate : task.dueDate->plusMs(kSlotMs);
  drag.baseDisplayEndMinute = range.endMinuteExclusive;
  drag.baseDisplayStartMinute = range.startMinute;
  // For resize-end the target is the block's last slot, so commit adds one slot back to get the
  // exclusive end.
  const int minute = kind == DragKind::ResizeEnd ? range.endMinuteExclusive - kSlotMinutes : range.startMinute;
  start.target = {row.day, minute};
  return start;
}

PreviewRange dragPreview(const GridDrag& drag, const PointerTarget& target) {
  const int t = target.minuteOfDay;
  switch (drag.kind) {
    case DragKind::Move: {
      const int start = clampMinute(t, 0, kMinutesPerDay - kSlotMinutes);
      // Keeps the drawn length but stops at midnight, with at least one slot. A start of 1380
      // (23:00) with a duration of 120 gives min(1500, 1440) = 1440, so the range is 23:00–24:00.
      const int end = std::max(start + kSlotMinutes, std::min(start + drag.displayDurationMinutes, kMinutesPerDay));
      return {target.day, start, end};
    }
    case DragKind::ResizeStart:
      // The start may move up to one slot before the fixed end.
      return {target.day, clampMinute(t, 0, drag.baseDisplayEndMinute - kSlotMinutes), drag.baseDisplayEndMinute};
    case DragKind::ResizeEnd:
      return {target.day, drag.baseDisplayStartMinute,
              std::min(kMinutesPerDay, std::max(drag.baseDisplayStartMinute + kSlotMinutes, t + kSlotMinutes))};
  }
  return {target.day, 0, kSlotMinutes};
}

Schedule commitGridDrag(const GridDrag& drag, const PointerTarget& target, const time::Zone& zone) {
  const auto seriesTime = [&](int minute) {
    return backToSeries(slotInstant(target.day, minute, zone), drag.occurrenceOffsetMs, zone);
  };
  switch (drag.kind) {
    case DragKind::Move: {
      const time::Instant due = seriesTime(target.minuteOfDay);
      // Writes an end only when the task had one, keeping the drawn length in elapsed ms; a task
      // without an end stays without one.
      return {drag.taskId, due, drag.hasEndDate ? std::optional(due.plusMs(drag.displayDurationMs)) : std::nullopt};
    }
    case DragKind::ResizeStart: {
      // The due time is never later than 15 minutes before the kept end.
      const time::Instant due = std::min(seriesTime(target.minuteOfDay), drag.baseEndDate.plusMs(-kSlotMs));
      return {drag.taskId, due, drag.baseEndDate};
    }
    case DragKind::ResizeEnd: {
      // target + 15 because the target is the last covered slot; the end is never earlier than 15
      // minutes after the kept due time.
      const time::Instant end = std::max(seriesTime(target.minuteOfDay + kSlotMinutes),
                                         drag.baseDueDate.plusMs(kSlotMs));
      return {drag.taskId, drag.baseDueDate, end};
    }
  }
  // Reached only for a value outside the enumerators.
  return {drag.taskId, drag.baseDueDate, std::nullopt};
}

}  // namespace morrowly::calendar
