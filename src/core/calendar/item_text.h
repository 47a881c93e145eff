#pragma once

#include <optional>
#include <string>

#include "core/calendar/occurrences.h"
#include "core/calendar/timed_layout.h"

namespace morrowly::calendar {

// "+2 more" under a cell, a lane or a column that shows fewer items than it has.
std::string moreText(int count);

// "High" for the priority high.
std::string priorityWord(tasks::Priority priority);
// "High priority"; nothing without a priority.
std::optional<std::string> priorityText(const tasks::Task& task);
// "Critical" for a critical task, else its priority text.
std::optional<std::string> urgencyText(const tasks::Task& task);

// How much text a block of the time grid has room for, by its height.
enum class Density {
  Compact,   // up to 30 minutes: the title on one line, small type
  Standard,  // up to 75 minutes: the title on up to two lines
  Detailed,  // taller: the title on up to three lines, then the details
};
Density blockDensity(const TimedRange& range);
std::string_view densityName(Density density);  // "compact", "standard", "detailed"
int titleLines(Density density);

struct Tooltip {
  std::string title;                // "9:05 AM · Event · Standup"
  std::optional<std::string> body;  // "High priority", a blank line, the description
};

// The hover text of a block (the row's own time) or of an all-day chip ("All day").
Tooltip itemTooltip(const OccurrenceRow& row, bool allDay, const time::Zone& zone);

// The badge texts are ASCII: "HIGH PRIORITY".
std::string upperCase(std::string text);

// The text without white space at either end, or nothing when that leaves nothing.
std::optional<std::string> trimmedText(std::string_view text);
std::optional<std::string> trimmedDescription(const tasks::Task& task);

}  // namespace morrowly::calendar
