#pragma once

#include <optional>
#include <string>

#include "core/calendar/grid_drag.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// A range being marked on one day: the slot where the press began and the slot last
// entered on that day (either may be the larger).
struct SlotSelection {
  time::LocalDate day;
  int startMinuteOfDay = 0;
  int endMinuteOfDay = 0;
};

// From the smaller end to the larger end plus one slot.
PreviewRange selectionPreview(const SlotSelection& selection);

struct TimeSpan {
  time::Instant start;
  time::Instant end;
  bool operator==(const TimeSpan&) const = default;
};

// The event range a finished selection proposes; one that reaches the last slot ends at
// 23:59 so that the event stays on its day.
TimeSpan selectionSpan(const SlotSelection& selection, const time::Zone& zone);

struct Point {
  double x = 0;
  double y = 0;
};
struct Size {
  double width = 0;
  double height = 0;
};

// Where the quick-add popover stands: centred on `x` = left, its bottom edge at `y` = top,
// kept inside the window. Without a window it stands at (360, 260).
Point popoverAnchor(Point release, const std::optional<Size>& window);

// The popover's first line: "Mon · 9–10 AM · 1 hr".
std::string quickAddSummary(const TimeSpan& span, const time::Zone& zone, const time::UserLocale& locale);

}  // namespace morrowly::calendar
