/*
 * Exposes the task date helpers to the face as "dates." and "recurrence." methods. Each one is a
 * thin wrapper that passes its checked arguments on, together with the call's here: the current
 * time, zone and locale, taken once per call. Arguments are read by the declarations given to
 * takes, so a value of the wrong kind is refused before any helper runs. Four groups (parsing,
 * formatting, day tests and recurrence) register into the same table through addDatesMethods.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/tasks/date_format.h"
#include "core/tasks/date_parse.h"
#include "core/tasks/day_tests.h"
#include "core/tasks/recurrence.h"
#include "core/tasks/task_normalize.h"
#include "core/tasks/today_lists.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::tasks;

// Reads a recurrence rule with the same normalizer that "recurrence.normalizeRecurrence" exposes.
// When it yields nothing, the argument fails with a message naming the allowed frequencies.
RecurrenceRule readRule(const Arg& arg) {
  auto rule = normalizeRecurrence(arg.value);
  if (!rule) arg.fail("must have a frequency of daily, weekly or monthly");
  return std::move(*rule);
}

void addParsing(MethodTable& t) {
  t.add("dates.parseTimeOfDay", takes(in::text("text")), [](Call& c, const std::string& text) -> json {
    const auto time = parseTimeOfDay(text, c.here.locale);
    // Text that does not parse answers null rather than an error, so the face can test the result
    // directly.
    return time ? json{{"hour", time->hour}, {"minute", time->minute}} : json(nullptr);
  });
  t.add("dates.parseDateTime", takes(in::text("text")),
        [](Call& c, const std::string& text) { return parseDateTime(text, c.here.now, c.here.zone, c.here.locale); });
}

void addFormatting(MethodTable& t) {
  t.add("dates.toInputText", takes(in::looseInstant("time point")),
        [](Call& c, std::optional<time::Instant> at) -> json {
          // When no time point was read, the answer is null instead of a failure.
          return at ? json(toInputText(*at, c.here.zone)) : json(nullptr);
        });
  t.add("dates.endOfDayInputText", takes(in::instant("day")),
        [](Call& c, time::Instant day) { return endOfDayInputText(day, c.here.zone); });
  t.add("dates.toIsoWithOffset", takes(in::instant("time point")),
        [](Call& c, time::Instant at) { return time::toIsoWithOffset(at, c.here.zone); });
  t.add("dates.formatDue", takes(in::instant("due time")),
        [](Call& c, time::Instant due) { return formatDue(due, c.here.zone, c.here.locale); });
  t.add("dates.formatWhen", takes(in::storedTask("task")),
        [](Call& c, const Task& task) { return formatWhen(task, c.here.zone, c.here.locale); });
  // formatDuration is registered as it stands: it cannot take the Call, so the table calls it with
  // the task alone.
  t.add("dates.formatDuration", takes(in::storedTask("task")), formatDuration);
  t.add("dates.describeRecurrence", takes(in::storedTask("task")),
        [](Call& c, const Task& task) { return describeRecurrence(task, c.here.zone, c.here.locale); });
}

void addDayTests(MethodTable& t) {
  t.add("dates.isToday", takes(in::looseInstant("time point")),
        [](Call& c, std::optional<time::Instant> at) { return isToday(at, c.here.now, c.here.zone); });
  t.add("dates.isBeforeToday", takes(in::looseInstant("time point")),
        [](Call& c, std::optional<time::Instant> at) { return isBeforeToday(at, c.here.now, c.here.zone); });
  t.add("dates.isDoneInPast", takes(in::storedTask("task")),
        [](Call& c, const Task& task) { return isDoneInPast(task, c.here.now, c.here.zone); });
  // compareByDue takes only the two tasks, so it is called without the Call, as formatDuration is.
  t.add("dates.compareByDue", takes(in::storedTask("task"), in::storedTask("other task")), compareByDue);
  t.add("dates.todayTasks", takes(in::storedTasks("tasks")),
        [](Call& c, const std::vector<Task>& list) { return todayTasks(list, c.here.now, c.here.zone); });
  // The block name may be left out; it reaches blockPanelTasks as an empty optional.
  t.add("dates.blockPanelTasks", takes(in::storedTasks("tasks"), in::optional(in::text("block name"))),
        [](Call& c, const std::vector<Task>& list, const std::optional<std::string>& block) {
          return blockPanelTasks(list, block, c.here.now, c.here.zone);
        });
}

void addRecurrence(MethodTable& t) {
  t.add("recurrence.normalizeWeekdays", takes(in::any("value")), normalizeWeekdays);
  t.add("recurrence.normalizeRecurrence", takes(in::any("value")), normalizeRecurrence);
  t.add("recurrence.isoWeekdayOf", takes(in::instant("time point")),
        [](Call& c, time::Instant at) { return time::isoWeekdayOf(at, c.here.zone); });
  // readRule checks the rule while the arguments are read, so a bad frequency is reported as a bad
  // "recurrence rule" argument before nextOccurrence runs.
  t.add("recurrence.nextOccurrence",
        takes(in::instant("due time"), in::custom<readRule>("recurrence rule", kind::object)),
        [](Call& c, time::Instant due, const RecurrenceRule& rule) { return nextOccurrence(due, rule, c.here.zone); });
}

}  // namespace

void addDatesMethods(MethodTable& t) {
  addParsing(t);
  addFormatting(t);
  addDayTests(t);
  addRecurrence(t);
}

}  // namespace morrowly::bridge
