#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/calendar/occurrences.h"
#include "core/calendar/timed_layout.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

enum class DragKind { Move, ResizeStart, ResizeEnd };

std::string_view dragKindName(DragKind kind);  // "move", "resize-start", "resize-end"
std::optional<DragKind> readDragKind(std::string_view name);

// A block being moved or resized, as it was when the drag began. Each kind reads only
// its own fields.
struct GridDrag {
  DragKind kind = DragKind::Move;
  std::string taskId;
  time::Instant baseDueDate;
  // How far the dragged occurrence lies from the task's dueDate on the wall clock (0 for a
  // task that does not repeat). Wall-clock rather than elapsed time, so that a series
  // moved across a DST change keeps its time of day.
  std::int64_t occurrenceOffsetMs = 0;
  // "move"
  bool hasEndDate = false;
  int displayDurationMinutes = 15;
  std::int64_t displayDurationMs = 15 * 60'000;
  // "resize-start"
  time::Instant baseEndDate;
  int baseDisplayEndMinute = 15;
  // "resize-end"
  int baseDisplayStartMinute = 0;

  bool operator==(const GridDrag&) const = default;
};

// The slot the pointer last entered while a drag is under way.
struct PointerTarget {
  time::LocalDate day;
  int minuteOfDay = 0;
  bool operator==(const PointerTarget&) const = default;
};

// A range drawn in one day's column.
struct PreviewRange {
  time::LocalDate day;
  int startMinute = 0;
  int endMinuteExclusive = 15;
  bool operator==(const PreviewRange&) const = default;
};

// What a drag, a selection or a drop asks the task store's setTaskSchedule to write.
struct Schedule {
  std::string taskId;
  time::Instant dueDate;
  std::optional<time::Instant> endDate;  // none clears the end
  bool operator==(const Schedule&) const = default;
};

struct DragStart {
  GridDrag drag;
  PointerTarget target;  // the block's own start slot, or its last slot for "resize-end"
};

// Starts a drag on a drawn block; nothing for a read-only task or one without a dueDate.
std::optional<DragStart> beginGridDrag(DragKind kind, const OccurrenceRow& row, const time::Zone& zone);

// The range the drag would give if released over `target`.
PreviewRange dragPreview(const GridDrag& drag, const PointerTarget& target);

// The schedule a release over `target` writes. Positions snap to the target's slot; a
// move keeps the drawn length when the task had an end; a resize never leaves less than
// 15 minutes.
Schedule commitGridDrag(const GridDrag& drag, const PointerTarget& target, const time::Zone& zone);

}  // namespace morrowly::calendar
