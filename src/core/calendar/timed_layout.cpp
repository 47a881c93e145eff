#include "core/calendar/timed_layout.h"

#include <algorithm>

#include "core/calendar/calendar_day.h"

namespace morrowly::calendar {
namespace {

constexpr int kMaxColumns = 2;

int floorToSlot(int minute) { return minute / kSlotMinutes * kSlotMinutes; }
int ceilToSlot(int minute) { return (minute + kSlotMinutes - 1) / kSlotMinutes * kSlotMinutes; }

}  // namespace

bool isAllDayTime(time::Instant instant, const time::Zone& zone) {
  const time::LocalDateTime t = zone.toLocal(instant);
  return (t.hour == 23 && t.minute == 59) || (t.hour == 0 && t.minute == 0);
}

TimedRange timedRange(const OccurrenceRow& row, const time::Zone& zone) {
  const tasks::Task& task = *row.task;
  std::int64_t durationMs = kSlotMinutes * kMsPerMinute;
  if (task.dueDate && task.endDate && *task.endDate > *task.dueDate) durationMs = task.endDate->ms - task.dueDate->ms;
  const time::LocalDateTime start = zone.toLocal(row.displayDueDate);
  const time::LocalDateTime end = zone.toLocal(row.displayDueDate.plusMs(durationMs));
  const std::int64_t endDays = time::daysBetween(start.date, end.date);
  // A year of days is more than any block can show; the cap keeps the sum in an int.
  const int endMinute = static_cast<int>(std::min<std::int64_t>(endDays, 366) * kMinutesPerDay +
                                         time::minuteOfDay(end));

  TimedRange range;
  range.startMinute = std::max(0, floorToSlot(time::minuteOfDay(start)));
  const int spanEnd = std::max(range.startMinute + kSlotMinutes, ceilToSlot(endMinute));
  range.spanMinutes = spanEnd - range.startMinute;
  range.endMinuteExclusive = std::max(range.startMinute + kSlotMinutes, std::min(spanEnd, kMinutesPerDay));
  return range;
}

DayLayout layoutTimedRows(const std::vector<OccurrenceRow>& rows, const time::Zone& zone) {
  std::vector<TimedLayout> timed;
  for (const OccurrenceRow& row : rows)
    if (!isAllDayTime(row.displayDueDate, zone)) timed.push_back({row, timedRange(row, zone)});
  std::stable_sort(timed.begin(), timed.end(), [](const TimedLayout& a, const TimedLayout& b) {
    if (a.range.startMinute != b.range.startMinute) return a.range.startMinute < b.range.startMinute;
    return a.row.rowKey < b.row.rowKey;
  });

  // Walking by start, an earlier row overlaps the current one exactly when it ends after
  // the current start, and a later one exactly when it starts before the current end; so
  // the latest end per column and over all earlier rows answer every overlap question.
  DayLayout result;
  int columnEnd[kMaxColumns] = {0, 0};
  int earlierEnd = 0;
  for (std::size_t i = 0; i < timed.size(); ++i) {
    TimedLayout& item = timed[i];
    const TimedRange& r = item.range;
    const bool overlapsEarlier = i > 0 && earlierEnd > r.startMinute;
    const bool overlapsLater = i + 1 < timed.size() && timed[i + 1].range.startMinute < r.endMinuteExclusive;
    earlierEnd = std::max(earlierEnd, r.endMinuteExclusive);
    const auto free = std::find_if(std::begin(columnEnd), std::end(columnEnd),
                                   [&](int end) { return end <= r.startMinute; });
    if (free == std::end(columnEnd)) {
      ++result.hiddenCount;
      continue;
    }
    *free = r.endMinuteExclusive;
    item.column = static_cast<int>(free - std::begin(columnEnd));
    item.columnCount = overlapsEarlier || overlapsLater ? 2 : 1;
    result.layouts.push_back(std::move(item));
  }
  return result;
}

}  // namespace morrowly::calendar
