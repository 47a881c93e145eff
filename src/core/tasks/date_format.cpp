/*
 * Formats task times for input fields and for display, always in the given zone and locale. A due
 * time of 23:59 local marks a date-only due and is shown without a time. Durations are rounded
 * half up to minutes, or to hours from 60 minutes on, and recurrence rules are described in
 * English.
 */
#include "core/tasks/date_format.h"

#include <cmath>
#include <cstdio>

namespace morrowly::tasks {
namespace {

// Produces the local date and time to the minute, such as 2024-03-05T09:07, without seconds.
std::string inputText(const time::LocalDateTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d", t.date.year, t.date.month, t.date.day, t.hour, t.minute);
  return buf;
}

// Half-way rounds up, as people round.
std::int64_t roundHalfUp(double value) { return static_cast<std::int64_t>(std::floor(value + 0.5)); }

}  // namespace

std::string toInputText(time::Instant instant, const time::Zone& zone) { return inputText(zone.toLocal(instant)); }

// 23:59 on the instant's local date, the same marker isDateOnlyDue looks for.
std::string endOfDayInputText(time::Instant day, const time::Zone& zone) {
  return inputText(time::atTime(time::localDateOf(day, zone), 23, 59));
}

// Any due at 23:59 local, whatever its seconds, reads as date-only, so a real 23:59 appointment is
// also shown without its time.
bool isDateOnlyDue(time::Instant due, const time::Zone& zone) {
  const time::LocalDateTime t = zone.toLocal(due);
  return t.hour == 23 && t.minute == 59;
}

std::string formatDue(time::Instant due, const time::Zone& zone, const time::UserLocale& locale) {
  const time::LocalDateTime t = zone.toLocal(due);
  return isDateOnlyDue(due, zone) ? locale.mediumDate(t.date) : locale.mediumDateTime(t);
}

std::optional<std::string> formatWhen(const Task& task, const time::Zone& zone, const time::UserLocale& locale) {
  if (!task.dueDate) return std::nullopt;
  std::string text = formatDue(*task.dueDate, zone, locale);
  // An end is shown only alongside a due, joined by an en dash.
  if (task.endDate) text += " \u2013 " + formatDue(*task.endDate, zone, locale);
  return text;
}

std::optional<std::string> formatDuration(const Task& task) {
  if (!task.dueDate || !task.endDate) return std::nullopt;
  // Minutes are rounded first: 45.5 becomes 46, giving "46 min". From 60 up, hours are rounded
  // again, so 90 minutes gives 1.5 and then "2 hr". An end at or before the due gives no text.
  const std::int64_t minutes = roundHalfUp(static_cast<double>(task.endDate->ms - task.dueDate->ms) / 60'000.0);
  if (minutes <= 0) return std::nullopt;
  if (minutes >= 60) return std::to_string(roundHalfUp(static_cast<double>(minutes) / 60.0)) + " hr";
  return std::to_string(minutes) + " min";
}

// The unit comes from the frequency's integer value used as an index into kUnits; an interval of 1
// takes the singular unit, any other the plural. Weekdays are listed only for weekly rules,
// numbered 1 for Mon through 7 for Sun, so {1, 3} adds " on Mon, Wed".
std::string describeRecurrence(const RecurrenceRule& rule, const time::Zone& zone, const time::UserLocale& locale) {
  static constexpr const char* kUnits[][2] = {{"day", "days"}, {"week", "weeks"}, {"month", "months"}};
  static constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  std::string text = "Repeats every " + std::to_string(rule.interval) + " " +
                     kUnits[static_cast<int>(rule.frequency)][rule.interval == 1 ? 0 : 1];
  if (rule.frequency == Frequency::Weekly && !rule.weekdays.empty()) {
    text += " on ";
    for (std::size_t i = 0; i < rule.weekdays.size(); ++i)
      text += (i ? ", " : "") + std::string(kWeekdays[rule.weekdays[i] - 1]);
  }
  // The until date is formatted like a due, so one at 23:59 shows as a date alone.
  if (rule.untilDate) text += ", until " + formatDue(*rule.untilDate, zone, locale);
  return text;
}

std::optional<std::string> describeRecurrence(const Task& task, const time::Zone& zone,
                                              const time::UserLocale& locale) {
  // A task without a rule has no description.
  if (!task.recurrence) return std::nullopt;
  return describeRecurrence(*task.recurrence, zone, locale);
}

}  // namespace morrowly::tasks
