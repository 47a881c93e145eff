#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morrowly::home {

// How the home screen looks at the day: the current block, or the whole day.
enum class FocusMode { CurrentBlock, AllDay };

// "current-block" or "all-day"; anything else is nothing.
std::optional<FocusMode> focusModeFromName(std::string_view name);
std::string_view focusModeName(FocusMode mode);

// The block the home lists follow: none while the whole day is shown.
std::optional<std::string> activeBlock(FocusMode mode, const std::optional<std::string>& currentBlock);

}  // namespace morrowly::home
