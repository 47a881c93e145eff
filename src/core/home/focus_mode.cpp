/*
 * Maps the focus mode to and from its stored names, and picks the block the home lists follow.
 */
#include "core/home/focus_mode.h"

namespace morrowly::home {

std::optional<FocusMode> focusModeFromName(std::string_view name) {
  if (name == "current-block") return FocusMode::CurrentBlock;
  if (name == "all-day") return FocusMode::AllDay;
  return std::nullopt;
}

// Any mode other than AllDay gets "current-block", so every name made here parses back through
// focusModeFromName.
std::string_view focusModeName(FocusMode mode) { return mode == FocusMode::AllDay ? "all-day" : "current-block"; }

std::optional<std::string> activeBlock(FocusMode mode, const std::optional<std::string>& currentBlock) {
  return mode == FocusMode::AllDay ? std::nullopt : currentBlock;
}

}  // namespace morrowly::home
