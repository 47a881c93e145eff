/*
 * Makes the home header's texts: the heading, the current block's time range, the mode switch's
 * labels and transition names, and the date badge. Each function reads only its arguments, and the
 * all-day mode hides every block detail.
 */
#include "core/home/home_texts.h"

#include <array>
#include <cstdio>

#include "core/blocks/minute_of_day.h"

namespace morrowly::home {

std::string headingText(FocusMode mode, const std::optional<std::string>& currentBlock) {
  if (mode == FocusMode::AllDay) return "All Day";
  return currentBlock.value_or("Anytime");
}

std::optional<std::string> timeRangeText(FocusMode mode, const std::optional<blocks::BlockConfig>& currentRecord) {
  // A block name without a stored record also gives no range, since the record holds the minutes.
  if (mode == FocusMode::AllDay || !currentRecord) return std::nullopt;
  return blocks::formatBlockTime(currentRecord->startMinutes) + "-" +
         blocks::formatBlockTime(currentRecord->endMinutes);
}

std::string focusModeButtonLabel(FocusMode mode) { return mode == FocusMode::AllDay ? "All Day" : "Current Block"; }

TransitionLabels transitionLabels(FocusMode target, const std::optional<std::string>& currentBlock) {
  // Example: with "Morning" current, switching to AllDay gives from "Morning" to "All Day".
  // Without a block, the from label is "Current Block".
  const std::string blockView = currentBlock.value_or(focusModeButtonLabel(FocusMode::CurrentBlock));
  const std::string dayView = focusModeButtonLabel(FocusMode::AllDay);
  if (target == FocusMode::AllDay) return {blockView, dayView};
  return {dayView, blockView};
}

DateBadge dateBadge(time::LocalDate date) {
  static constexpr std::array<const char*, 7> kWeekdays = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                           "FRIDAY", "SATURDAY", "SUNDAY"};
  char day[8];
  // Pads the day to two digits, so day 4 becomes "04".
  std::snprintf(day, sizeof day, "%02d", date.day);
  // ISO weekdays run from Monday as 1 to Sunday as 7, hence the -1 to index this Monday-first
  // table.
  return {std::to_string(date.month) + "/", day, kWeekdays[time::isoWeekday(date) - 1]};
}

}  // namespace morrowly::home
