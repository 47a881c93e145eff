/*
 * Formats short pieces of calendar item text: "+N more" labels, priority and urgency words, a
 * timed block's density from its length, and tooltips. A tooltip's title joins the time or "All
 * day", the kind and the title; its body holds the urgency and the description.
 */
#include "core/calendar/item_text.h"

#include "core/calendar/clock_text.h"
#include "core/tasks/task_kind.h"

namespace morrowly::calendar {
namespace {

constexpr const char* kDot = " \u00b7 ";

std::string capitalised(std::string_view word) {
  std::string out(word);
  // Only an ASCII lowercase first letter is raised; other first characters stay as they are.
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

}  // namespace

std::string moreText(int count) { return "+" + std::to_string(count) + " more"; }

std::string priorityWord(tasks::Priority priority) { return capitalised(tasks::priorityName(priority)); }

std::optional<std::string> priorityText(const tasks::Task& task) {
  if (!task.priority) return std::nullopt;
  return priorityWord(*task.priority) + " priority";
}

std::optional<std::string> urgencyText(const tasks::Task& task) {
  // The "Critical" flag takes precedence over any priority.
  if (task.critical) return "Critical";
  return priorityText(task);
}

Density blockDensity(const TimedRange& range) {
  // 30 minutes or fewer is Compact, 31 to 75 is Standard, and longer is Detailed. A 09:00–09:45
  // block is 45 minutes, so Standard. Zero or negative lengths give Compact.
  const int minutes = range.endMinuteExclusive - range.startMinute;
  if (minutes <= 30) return Density::Compact;
  if (minutes <= 75) return Density::Standard;
  return Density::Detailed;
}

std::string_view densityName(Density density) {
  switch (density) {
    case Density::Compact: return "compact";
    case Density::Standard: return "standard";
    case Density::Detailed: return "detailed";
  }
  // Returned only for a value outside the three handled cases.
  return "compact";
}

// The title line count is the density's underlying integer value plus one.
int titleLines(Density density) { return static_cast<int>(density) + 1; }

std::string upperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::optional<std::string> trimmedText(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const auto begin = text.find_first_not_of(kSpace);
  if (begin == std::string_view::npos) return std::nullopt;
  // Empty or whitespace-only text gives nothing. Otherwise the span from the first to the last
  // non-blank character is kept.
  return std::string(text.substr(begin, text.find_last_not_of(kSpace) - begin + 1));
}

std::optional<std::string> trimmedDescription(const tasks::Task& task) {
  return task.description ? trimmedText(*task.description) : std::nullopt;
}

Tooltip itemTooltip(const OccurrenceRow& row, bool allDay, const time::Zone& zone) {
  const tasks::Task& task = *row.task;
  Tooltip tip;
  // All-day items show "All day" instead of the clock time in the given zone.
  tip.title = allDay ? "All day" : clockText(zone.toLocal(row.displayDueDate));
  if (task.kind != tasks::Kind::Task) tip.title += kDot + std::string(tasks::kindInfo(task.kind).label);
  tip.title += kDot + task.title;
  const auto urgency = urgencyText(task);
  const auto description = trimmedDescription(task);
  // Urgency and description are separated by a blank line. With neither, the body is left at its
  // default.
  if (urgency && description) {
    tip.body = *urgency + "\n\n" + *description;
  } else if (urgency || description) {
    tip.body = urgency ? *urgency : *description;
  }
  return tip;
}

}  // namespace morrowly::calendar
