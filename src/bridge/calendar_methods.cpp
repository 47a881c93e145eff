#include "bridge/calendar_wire.h"
#include "bridge/composer_env.h"
#include "bridge/method_table.h"
#include "core/blocks/category_list.h"
#include "core/calendar/calendar_day.h"
#include "core/calendar/calendar_titles.h"
#include "core/calendar/calendar_view.h"
#include "core/calendar/clock_text.h"
#include "core/calendar/occurrences.h"
#include "core/tasks/task_store.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::calendar;
namespace wire = calendar_wire;

time::LocalDate today(CallContext& c) { return time::localDateOf(c.app.services().clock.now(), localZone()); }

// The page's `day` parameter: absent or not a valid ISO date means today.
time::LocalDate addressDay(CallContext& c, const json& value) {
  const auto day = value.is_string() ? readIsoDay(value.get_ref<const std::string&>()) : std::nullopt;
  return day.value_or(today(c));
}

// The custom day count: missing means the page's default; a number is clamped.
int dayCount(const Params& p, std::size_t index) {
  if (!p.has(index)) return kDefaultCustomDayCount;
  return clampDayCount(p.number(index, "custom day count"));
}

json rowsJson(const std::vector<OccurrenceRow>& rows) {
  json out = json::array();
  for (const auto& row : rows) out.push_back(wire::toJson(row));
  return out;
}

void addLayout(MethodTable& table) {
  table.add("calendar.occurrencesForTask", [](CallContext&, const Params& p) {
    const tasks::Task task = wire::task(p.object(0, "task"), "argument 1 (task)");
    return rowsJson(occurrencesForTask(task, wire::day(p.any(1), "argument 2 (first day)"),
                                       wire::day(p.any(2), "argument 3 (last day)"), localZone()));
  });
  table.add("calendar.occurrencesByDay", [](CallContext&, const Params& p) {
    const auto list = wire::taskList(p.any(0), "argument 1 (tasks)");
    const RowsByDay byDay = occurrencesByDay(list, wire::day(p.any(1), "argument 2 (first day)"),
                                             wire::day(p.any(2), "argument 3 (last day)"), localZone());
    json out = json::object();
    for (const auto& [day, rows] : byDay) out[isoDayText(day)] = rowsJson(rows);
    return out;
  });
  table.add("calendar.isAllDayTime", [](CallContext&, const Params& p) -> json {
    return isAllDayTime(wire::instant(p.any(0), "argument 1 (time point)"), localZone());
  });
  table.add("calendar.timedRange", [](CallContext&, const Params& p) {
    const auto input = wire::rows(json::array({p.object(0, "row")}), "argument 1 (row)", localZone());
    return wire::toJson(timedRange(input.rows.front(), localZone()));
  });
  table.add("calendar.layoutTimedRows", [](CallContext&, const Params& p) {
    const auto input = wire::rows(p.any(0), "argument 1 (rows of one day)", localZone());
    const DayLayout layout = layoutTimedRows(input.rows, localZone());
    json layouts = json::array();
    for (const auto& l : layout.layouts) {
      json item = wire::toJson(l.range);
      item["row"] = wire::toJson(l.row);
      item["column"] = l.column;
      item["columnCount"] = l.columnCount;
      layouts.push_back(std::move(item));
    }
    return json{{"layouts", std::move(layouts)}, {"hiddenCount", layout.hiddenCount}};
  });
  table.add("calendar.formatMinuteOfDay", [](CallContext&, const Params& p) -> json {
    const double minute = p.number(0, "minute");
    return formatMinuteOfDay(minute >= kMinutesPerDay ? kMinutesPerDay : minute <= 0 ? 0 : static_cast<int>(minute));
  });
}

void addPage(MethodTable& table) {
  // [view, day, customDayCount]: everything the page draws, from the task store.
  table.add("calendar.view", [](CallContext& c, const Params& p) {
    const ViewRequest request{wire::view(p.any(0), "argument 1 (view)"), addressDay(c, p.any(1)), dayCount(p, 2)};
    const ViewContext context{c.app.tasks().tasks(), c.app.settings(), c.app.services().clock.now(), localZone(),
                              userLocale()};
    return calendarView(request, context);
  });
  // [view, day, "previous" | "next" | "today", customDayCount]: the new current day.
  table.add("calendar.navigate", [](CallContext& c, const Params& p) -> json {
    const CalendarView view = wire::view(p.any(0), "argument 1 (view)");
    const time::LocalDate day = addressDay(c, p.any(1));
    const std::string move = p.string(2, "move");
    if (move == "today") return isoDayText(today(c));
    if (move != "previous" && move != "next") throw BadParams("argument 3 (move) must be \"previous\", \"next\" or \"today\"");
    return isoDayText(stepDay(view, day, move == "next" ? 1 : -1, dayCount(p, 3)));
  });
  table.add("calendar.pageTitle", [](CallContext& c, const Params& p) -> json {
    return pageTitle(wire::view(p.any(0), "argument 1 (view)"), addressDay(c, p.any(1)), dayCount(p, 2), userLocale());
  });
  // What the "Days" field makes of typed text: a count, or null to ignore it.
  table.add("calendar.readDayCount", [](CallContext&, const Params& p) -> json {
    const auto count = readDayCountText(p.string(0, "text"));
    return count ? json(*count) : json(nullptr);
  });
}

void addDrags(MethodTable& table) {
  // [kind, row]: the drag record and the first pointer target, or null when refused.
  table.add("calendar.beginGridDrag", [](CallContext&, const Params& p) -> json {
    const auto kind = readDragKind(p.string(0, "drag kind"));
    if (!kind) throw BadParams("argument 1 (drag kind) must be \"move\", \"resize-start\" or \"resize-end\"");
    const auto input = wire::rows(json::array({p.object(1, "row")}), "argument 2 (row)", localZone());
    const auto start = beginGridDrag(*kind, input.rows.front(), localZone());
    if (!start) return nullptr;
    return {{"drag", wire::toJson(start->drag)}, {"target", wire::toJson(start->target)}};
  });
  table.add("calendar.dragPreview", [](CallContext&, const Params& p) {
    return wire::toJson(dragPreview(wire::gridDrag(p.any(0), "argument 1 (drag)"),
                                    wire::pointerTarget(p.any(1), "argument 2 (pointer target)")));
  });
  // [drag, pointer target]: writes the released drag's schedule to the task store (which
  // leaves read-only and unknown tasks as they are) and answers with it.
  table.add("calendar.commitGridDrag", [](CallContext& c, const Params& p) {
    const Schedule schedule = commitGridDrag(wire::gridDrag(p.any(0), "argument 1 (drag)"),
                                             wire::pointerTarget(p.any(1), "argument 2 (pointer target)"), localZone());
    c.app.tasks().setTaskSchedule(schedule.taskId, schedule.dueDate, schedule.endDate);
    return wire::toJson(schedule);
  });
}

void addSelections(MethodTable& table) {
  table.add("calendar.selectionPreview", [](CallContext&, const Params& p) {
    return wire::toJson(selectionPreview(wire::slotSelection(p.any(0), "argument 1 (selection)")));
  });
  // [selection, release point, window size or null]: the quick-add entry the popover opens with.
  table.add("calendar.finishSelection", [](CallContext& c, const Params& p) {
    const TimeSpan span = selectionSpan(wire::slotSelection(p.any(0), "argument 1 (selection)"), localZone());
    const Point anchor = popoverAnchor(wire::point(p.any(1), "argument 2 (release point)"),
                                       wire::windowSize(p.any(2), "argument 3 (window size)"));
    const auto categories = blocks::listCategories(c.app.settings());
    json swatches = json::array();
    for (const auto& category : categories) swatches.push_back({{"name", category.name}, {"color", category.color}});
    return json{{"start", time::toIso(span.start)},
                {"end", time::toIso(span.end)},
                {"left", anchor.x},
                {"top", anchor.y},
                {"summary", quickAddSummary(span, localZone(), userLocale())},
                {"category", categories.empty() ? json(nullptr) : json(categories.front().name)},
                {"categories", std::move(swatches)}};
  });
  table.add("calendar.popoverAnchor", [](CallContext&, const Params& p) {
    const Point anchor = popoverAnchor(wire::point(p.any(0), "argument 1 (release point)"),
                                       wire::windowSize(p.any(1), "argument 2 (window size)"));
    return json{{"left", anchor.x}, {"top", anchor.y}};
  });
  table.add("calendar.quickAddSummary", [](CallContext&, const Params& p) -> json {
    const TimeSpan span{wire::instant(p.any(0), "argument 1 (start)"), wire::instant(p.any(1), "argument 2 (end)")};
    return quickAddSummary(span, localZone(), userLocale());
  });
}

void addDrops(MethodTable& table) {
  // [task id, drop target]: schedules the carried task in the store; the new schedule, or
  // null when the task is gone or read-only (nothing is written then).
  table.add("calendar.dropTask", [](CallContext& c, const Params& p) -> json {
    const DropTarget target = wire::dropTarget(p.any(1), "argument 2 (drop target)");
    tasks::TaskStore& store = c.app.tasks();
    const tasks::Task* task = store.findTask(p.string(0, "task id"));
    if (!task) return nullptr;
    const auto schedule = dropSchedule(*task, target, c.app.services().clock.now(), localZone());
    if (!schedule) return nullptr;
    store.setTaskSchedule(schedule->taskId, schedule->dueDate, schedule->endDate);
    return wire::toJson(*schedule);
  });
}

}  // namespace

void addCalendarMethods(MethodTable& table) {
  addLayout(table);
  addPage(table);
  addDrags(table);
  addSelections(table);
  addDrops(table);
}

}  // namespace morrowly::bridge
