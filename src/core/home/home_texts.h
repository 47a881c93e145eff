#pragma once

#include <optional>
#include <string>

#include "core/blocks/block_config.h"
#include "core/home/focus_mode.h"
#include "core/time/local_time.h"

namespace morrowly::home {

// "All Day" in the all-day mode, else the current block's name, else "Anytime".
std::string headingText(FocusMode mode, const std::optional<std::string>& currentBlock);
// "06:00-12:00" for the current block's record; none in the all-day mode or without one.
std::optional<std::string> timeRangeText(FocusMode mode, const std::optional<blocks::BlockConfig>& currentRecord);

// The two labels the day transition shows when switching to `target`: the view left and
// the view entered. A block's view is named after the current block, else "Current Block".
struct TransitionLabels {
  std::string from;
  std::string to;
};
TransitionLabels transitionLabels(FocusMode target, const std::optional<std::string>& currentBlock);
// "Current Block" or "All Day": the switch's button for the mode.
std::string focusModeButtonLabel(FocusMode mode);

// The date badge: "3/" (month without leading zero), "04" (day), "MONDAY" (always English).
struct DateBadge {
  std::string month;
  std::string day;
  std::string weekday;
};
DateBadge dateBadge(time::LocalDate date);

}  // namespace morrowly::home
