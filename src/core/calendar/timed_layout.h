#pragma once

#include <vector>

#include "core/calendar/occurrences.h"
#include "core/time/instant.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// True when the local time is 23:59 or 00:00: such rows sit in the all-day lane.
bool isAllDayTime(time::Instant instant, const time::Zone& zone);

// A row's place on its day in whole quarter hours: startMinute 0..1425, endMinuteExclusive
// at least startMinute + 15 and at most 1440.
struct TimedRange {
  int startMinute = 0;
  int endMinuteExclusive = 15;
  // The rounded length before a block that runs into the next day is cut at midnight;
  // a move keeps this length, so the part drawn on no day is not lost.
  int spanMinutes = 15;

  bool operator==(const TimedRange&) const = default;
};

// The row's time rounded out to quarter hours; the task's own length (15 minutes when it
// has no later end). An end on a later day is drawn up to midnight.
TimedRange timedRange(const OccurrenceRow& row, const time::Zone& zone);

struct TimedLayout {
  OccurrenceRow row;
  TimedRange range;
  int column = 0;       // 0 or 1
  int columnCount = 1;  // 1 or 2

  bool operator==(const TimedLayout&) const = default;
};

struct DayLayout {
  std::vector<TimedLayout> layouts;  // in walk order: by start, then by rowKey
  int hiddenCount = 0;               // timed rows that got no column
};

// Side by side in at most two columns: each timed row takes the lowest column no placed
// row overlapping it holds, or is hidden when both are held. A row is half width only
// when another row of the day overlaps it. All-day rows are left out.
DayLayout layoutTimedRows(const std::vector<OccurrenceRow>& rows, const time::Zone& zone);

}  // namespace morrowly::calendar
