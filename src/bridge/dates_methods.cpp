#include "bridge/method_table.h"
#include "core/tasks/date_format.h"
#include "core/tasks/date_parse.h"
#include "core/tasks/day_tests.h"
#include "core/tasks/recurrence.h"
#include "core/tasks/task_normalize.h"
#include "core/tasks/today_lists.h"
#include "core/time/zone.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Formatters are costly to build; the locale does not change while the process runs.
const time::UserLocale& userLocale() {
  static const time::UserLocale locale = time::UserLocale::user();
  return locale;
}

time::Instant instantAt(const Params& p, std::size_t index, std::string_view what) {
  const auto instant = time::parseIsoInstant(p.string(index, what));
  if (!instant) throw BadParams("argument " + std::to_string(index + 1) + " (" + std::string(what) +
                                ") must be ISO 8601 time text with a zone, such as 2025-03-04T14:30:00.000Z");
  return *instant;
}

// A time point that may be missing: null, or not time text, counts as nothing.
std::optional<time::Instant> optionalInstantAt(const Params& p, std::size_t index) {
  const json& value = p.any(index);
  return value.is_string() ? time::parseIsoInstant(value.get_ref<const std::string&>()) : std::nullopt;
}

tasks::Task taskAt(const Params& p, std::size_t index) { return tasks::normalizeStoredTask(p.object(index, "task")); }

std::vector<tasks::Task> tasksAt(const Params& p, std::size_t index) {
  std::vector<tasks::Task> out;
  for (const json& element : p.array(index, "tasks")) {
    if (!element.is_object()) throw BadParams("argument " + std::to_string(index + 1) + " (tasks) must hold task objects");
    out.push_back(tasks::normalizeStoredTask(element));
  }
  return out;
}

json storedTasks(const std::vector<tasks::Task>& list) {
  json out = json::array();
  for (const auto& task : list) out.push_back(tasks::toStoredJson(task));
  return out;
}

json orNull(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

time::Instant now(CallContext& c) { return c.app.services().clock.now(); }

void addParsing(MethodTable& table) {
  table.add("dates.parseTimeOfDay", [](CallContext&, const Params& p) -> json {
    const auto t = tasks::parseTimeOfDay(p.string(0, "text"), userLocale());
    return t ? json{{"hour", t->hour}, {"minute", t->minute}} : json(nullptr);
  });
  table.add("dates.parseDateTime", [](CallContext& c, const Params& p) -> json {
    const auto instant = tasks::parseDateTime(p.string(0, "text"), now(c), time::Zone::local(), userLocale());
    return instant ? json(time::toIso(*instant)) : json(nullptr);
  });
}

void addFormatting(MethodTable& table) {
  table.add("dates.toInputText", [](CallContext&, const Params& p) -> json {
    const auto instant = optionalInstantAt(p, 0);
    return instant ? json(tasks::toInputText(*instant, time::Zone::local())) : json(nullptr);
  });
  table.add("dates.endOfDayInputText", [](CallContext&, const Params& p) -> json {
    return tasks::endOfDayInputText(instantAt(p, 0, "day"), time::Zone::local());
  });
  table.add("dates.toIsoWithOffset", [](CallContext&, const Params& p) -> json {
    return time::toIsoWithOffset(instantAt(p, 0, "time point"), time::Zone::local());
  });
  table.add("dates.formatDue", [](CallContext&, const Params& p) -> json {
    return tasks::formatDue(instantAt(p, 0, "due time"), time::Zone::local(), userLocale());
  });
  table.add("dates.formatWhen", [](CallContext&, const Params& p) {
    return orNull(tasks::formatWhen(taskAt(p, 0), time::Zone::local(), userLocale()));
  });
  table.add("dates.formatDuration", [](CallContext&, const Params& p) { return orNull(tasks::formatDuration(taskAt(p, 0))); });
  table.add("dates.describeRecurrence", [](CallContext&, const Params& p) {
    return orNull(tasks::describeRecurrence(taskAt(p, 0), time::Zone::local(), userLocale()));
  });
}

void addDayTests(MethodTable& table) {
  table.add("dates.isToday", [](CallContext& c, const Params& p) -> json {
    return tasks::isToday(optionalInstantAt(p, 0), now(c), time::Zone::local());
  });
  table.add("dates.isBeforeToday", [](CallContext& c, const Params& p) -> json {
    return tasks::isBeforeToday(optionalInstantAt(p, 0), now(c), time::Zone::local());
  });
  table.add("dates.isDoneInPast", [](CallContext& c, const Params& p) -> json {
    return tasks::isDoneInPast(taskAt(p, 0), now(c), time::Zone::local());
  });
  table.add("dates.compareByDue", [](CallContext&, const Params& p) -> json {
    return tasks::compareByDue(taskAt(p, 0), taskAt(p, 1));
  });
  table.add("dates.todayTasks", [](CallContext& c, const Params& p) {
    return storedTasks(tasks::todayTasks(tasksAt(p, 0), now(c), time::Zone::local()));
  });
  table.add("dates.blockPanelTasks", [](CallContext& c, const Params& p) {
    const std::optional<std::string> block = p.has(1) ? std::optional(p.string(1, "block name")) : std::nullopt;
    return storedTasks(tasks::blockPanelTasks(tasksAt(p, 0), block, now(c), time::Zone::local()));
  });
}

void addRecurrence(MethodTable& table) {
  table.add("recurrence.normalizeWeekdays", [](CallContext&, const Params& p) -> json {
    const auto days = tasks::normalizeWeekdays(p.any(0));
    return days ? json(*days) : json(nullptr);
  });
  table.add("recurrence.normalizeRecurrence", [](CallContext&, const Params& p) -> json {
    const auto rule = tasks::normalizeRecurrence(p.any(0));
    return rule ? tasks::toStoredJson(*rule) : json(nullptr);
  });
  table.add("recurrence.isoWeekdayOf", [](CallContext&, const Params& p) -> json {
    return time::isoWeekdayOf(instantAt(p, 0, "time point"), time::Zone::local());
  });
  table.add("recurrence.nextOccurrence", [](CallContext&, const Params& p) -> json {
    const time::Instant due = instantAt(p, 0, "due time");
    const auto rule = tasks::normalizeRecurrence(p.object(1, "recurrence rule"));
    if (!rule) throw BadParams("argument 2 (recurrence rule) must have a frequency of daily, weekly or monthly");
    return time::toIso(tasks::nextOccurrence(due, *rule, time::Zone::local()));
  });
}

}  // namespace

void addDatesMethods(MethodTable& table) {
  addParsing(table);
  addFormatting(table);
  addDayTests(table);
  addRecurrence(table);
}

}  // namespace morrowly::bridge
