/*
 * Turns a slot selection on the day grid into what the quick-add popover needs. It gives the
 * preview range and the proposed event span, both the same whichever way the drag ran and one slot
 * longer than the larger end. It also places the popover inside the window and builds its summary
 * line from the span.
 */
#include "core/calendar/slot_selection.h"

#include <algorithm>

#include "core/calendar/calendar_day.h"
#include "core/calendar/clock_text.h"

namespace morrowly::calendar {
namespace {

constexpr int kLastMinute = kMinutesPerDay - 1;
constexpr double kPopoverMaxWidth = 560;
constexpr double kPopoverWidthShare = 0.92;
constexpr double kWindowMargin = 12;
constexpr double kMinTop = 232;
constexpr double kAboveRelease = 10;
constexpr Point kNoWindowAnchor{360, 260};

// As the page bounds a position: the upper bound wins when a tiny window leaves no room.
double clampTo(double value, double low, double high) { return std::min(std::max(value, low), high); }

}  // namespace

PreviewRange selectionPreview(const SlotSelection& selection) {
  // An upward drag gives the same range as a downward one: start 600 and end 540 become 540 to
  // 600, previewed as 540 to 615 with quarter-hour slots.
  const auto [low, high] = std::minmax(selection.startMinuteOfDay, selection.endMinuteOfDay);
  return {selection.day, low, high + kSlotMinutes};
}

TimeSpan selectionSpan(const SlotSelection& selection, const time::Zone& zone) {
  const auto [low, high] = std::minmax(selection.startMinuteOfDay, selection.endMinuteOfDay);
  // The end is capped at the day's last minute: a selection ending at slot 1425 gives 1440, which
  // becomes 1439.
  return {slotInstant(selection.day, low, zone),
          slotInstant(selection.day, std::min(high + kSlotMinutes, kLastMinute), zone)};
}

Point popoverAnchor(Point release, const std::optional<Size>& window) {
  if (!window) return kNoWindowAnchor;
  // For a window 400 wide, min(560, 368) / 2 = 184, so x stays between 196 and 204.
  const double halfWidth = std::min(kPopoverMaxWidth, kPopoverWidthShare * window->width) / 2;
  return {clampTo(release.x, halfWidth + kWindowMargin, window->width - halfWidth - kWindowMargin),
          clampTo(release.y - kAboveRelease, kMinTop, window->height - kWindowMargin)};
}

std::string quickAddSummary(const TimeSpan& span, const time::Zone& zone, const time::UserLocale& locale) {
  const time::LocalDateTime start = zone.toLocal(span.start);
  return locale.weekdayName(time::isoWeekday(start.date), time::NameWidth::Abbreviated) + " \u00b7 " +
         clockRangeText(start, zone.toLocal(span.end)) + " \u00b7 " + durationText(span.end.ms - span.start.ms);
}

}  // namespace morrowly::calendar
