/*
 * Registers the calendar methods on the bridge table: occurrence rows and day layouts read from
 * tasks, the page's view, navigation and titles, the date picker and task sheet, grid drags, slot
 * selections with their quick-add popover, and drops of tasks onto the grid. Small reader
 * functions turn each JSON argument into a core type, mostly through the calendar_wire helpers,
 * and fail with the argument's place on bad input. Answers go back through wire::toJson. Two
 * methods, the drag commit and the task drop, write a schedule to the task store through
 * setTaskSchedule.
 */
#include "bridge/calendar_wire.h"
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/blocks/category_list.h"
#include "core/calendar/calendar_day.h"
#include "core/calendar/calendar_titles.h"
#include "core/calendar/calendar_view.h"
#include "core/calendar/clock_text.h"
#include "core/calendar/date_picker.h"
#include "core/calendar/occurrences.h"
#include "core/calendar/task_sheet.h"
#include "core/tasks/task_store.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::calendar;
namespace wire = calendar_wire;

// The custom day count: left out means the page's default; a number is clamped.
int readDayCount(const Arg& arg) {
  // get<double> also reads an integer, so 7 and 7.0 are clamped the same way.
  return arg.value.is_null() ? kDefaultCustomDayCount : clampDayCount(arg.value.get<double>());
}

// Each row reader gets the argument's place for its error messages and the caller's zone for
// reading the row's times.
wire::RowInput readRow(const Arg& arg) { return wire::row(arg.value, arg.where(), arg.call.here.zone); }
// A row that may name a stored task by its id instead of carrying it.
wire::RowInput readStoredRow(const Arg& arg) {
  // Unlike readRow, this reader also gets the app's task store.
  return wire::storedRow(arg.value, arg.where(), arg.call.here.zone, arg.call.app.tasks());
}
wire::RowInput readRows(const Arg& arg) { return wire::rows(arg.value, arg.where(), arg.call.here.zone); }

// "previous" or "next" as a step of -1 or 1; "today" as none.
std::optional<int> readMove(const Arg& arg) {
  // So "next" gives 1, "previous" gives -1, and "today" gives no step, which calendar.navigate
  // turns into today's date.
  const std::string& move = arg.value.get_ref<const std::string&>();
  if (move == "today") return std::nullopt;
  if (move != "previous" && move != "next") arg.fail("must be \"previous\", \"next\" or \"today\"");
  return move == "next" ? 1 : -1;
}

DragKind readKind(const Arg& arg) {
  // An unknown name gives no kind and becomes a parameter failure listing the three accepted
  // kinds.
  const auto kind = readDragKind(arg.value.get_ref<const std::string&>());
  if (!kind) arg.fail("must be \"move\", \"resize-start\" or \"resize-end\"");
  return *kind;
}

// Parameter builders shared by several methods, so each kind of argument is read and named the
// same way wherever it appears.
auto viewParam() { return in::custom<wire::view>("view", kind::text); }
auto dayCountParam() { return in::custom<readDayCount>("custom day count", kind::number, true); }
auto rowParam(std::string_view name) { return in::custom<readRow>(name, kind::object); }
auto dragParam() { return in::custom<wire::gridDrag>("drag", kind::object); }
auto targetParam() { return in::custom<wire::pointerTarget>("pointer target", kind::object); }
auto selectionParam() { return in::custom<wire::slotSelection>("selection", kind::object); }
auto releaseParam() { return in::custom<wire::point>("release point", kind::object); }
auto windowParam() { return in::custom<wire::windowSize>("window size", kind::object, true); }

// Keeps the rows in order and answers an empty JSON array, not null, when there are none.
json rowsJson(const std::vector<OccurrenceRow>& rows) {
  json out = json::array();
  for (const auto& row : rows) out.push_back(wire::toJson(row));
  return out;
}

// Each laid-out row becomes its range's JSON with the row, its column and the column count added
// beside it. hiddenCount is passed on as the layout counted it.
json layoutJson(const DayLayout& layout) {
  json layouts = json::array();
  for (const auto& l : layout.layouts) {
    json item = wire::toJson(l.range);
    item["row"] = wire::toJson(l.row);
    item["column"] = l.column;
    item["columnCount"] = l.columnCount;
    layouts.push_back(std::move(item));
  }
  return {{"layouts", std::move(layouts)}, {"hiddenCount", layout.hiddenCount}};
}

// The quick-add entry the popover opens with.
json quickAddEntry(Call& c, const SlotSelection& selection, Point release, const std::optional<Size>& window) {
  // The span is the selection's time range in the caller's zone. The anchor is placed from the
  // release point and the window size, which may be absent.
  const TimeSpan span = selectionSpan(selection, c.here.zone);
  const Point anchor = popoverAnchor(release, window);
  // The first listed category is the preselected one, or null when the settings have none. Every
  // category is sent with its colour for the swatches.
  const auto categories = blocks::listCategories(c.app.settings());
  json swatches = json::array();
  for (const auto& category : categories) swatches.push_back({{"name", category.name}, {"color", category.color}});
  return {{"start", time::toIso(span.start)},
          {"end", time::toIso(span.end)},
          {"left", anchor.x},
          {"top", anchor.y},
          {"summary", quickAddSummary(span, c.here.zone, c.here.locale)},
          {"category", categories.empty() ? json(nullptr) : json(categories.front().name)},
          {"categories", std::move(swatches)}};
}

void addLayout(MethodTable& t) {
  t.add("calendar.occurrencesForTask", takes(in::storedTask("task"), in::day("first day"), in::day("last day")),
        [](Call& c, const tasks::Task& task, time::LocalDate first, time::LocalDate last) {
          return rowsJson(occurrencesForTask(task, first, last, c.here.zone));
        });
  // Each day's rows go into one JSON object, keyed by that day's ISO text.
  t.add("calendar.occurrencesByDay", takes(in::storedTasks("tasks"), in::day("first day"), in::day("last day")),
        [](Call& c, const std::vector<tasks::Task>& list, time::LocalDate first, time::LocalDate last) {
          json out = json::object();
          for (const auto& [day, rows] : occurrencesByDay(list, first, last, c.here.zone))
            out[isoDayText(day)] = rowsJson(rows);
          return out;
        });
  t.add("calendar.isAllDayTime", takes(in::instant("time point")),
        [](Call& c, time::Instant at) { return isAllDayTime(at, c.here.zone); });
  t.add("calendar.timedRange", takes(rowParam("row")),
        [](Call& c, const wire::RowInput& input) { return wire::toJson(timedRange(input.rows.front(), c.here.zone)); });
  // The rows are laid out as one day's timed rows; layoutJson adds each row's column placement.
  t.add("calendar.layoutTimedRows", takes(in::custom<readRows>("rows of one day", kind::array)),
        [](Call& c, const wire::RowInput& input) { return layoutJson(layoutTimedRows(input.rows, c.here.zone)); });
  t.add("calendar.formatMinuteOfDay", takes(in::number("minute")), [](double minute) {
    // The minute is clamped and truncated: 90.7 becomes 90, -5 becomes 0, and anything at or past
    // kMinutesPerDay becomes kMinutesPerDay itself.
    return formatMinuteOfDay(minute >= kMinutesPerDay ? kMinutesPerDay : minute <= 0 ? 0 : static_cast<int>(minute));
  });
}

void addPage(MethodTable& t) {
  // Everything the page draws, from the task store.
  t.add("calendar.view", takes(viewParam(), in::addressDay("day"), dayCountParam()),
        [](Call& c, CalendarView view, time::LocalDate day, int count) {
          return calendarView({view, day, count},
                              {c.app.tasks().tasks(), c.app.settings(), c.here.now, c.here.zone, c.here.locale});
        });
  t.add("calendar.navigate",
        takes(viewParam(), in::addressDay("day"), in::custom<readMove>("move", kind::text), dayCountParam()),
        [](Call& c, CalendarView view, time::LocalDate day, std::optional<int> step, int count) {
          // With "today" the given day and count are ignored and the answer is the caller's today.
          // Otherwise stepDay moves the given day one step back or forward for this view and
          // count.
          return isoDayText(step ? stepDay(view, day, *step, count) : c.here.today());
        });
  t.add("calendar.pageTitle", takes(viewParam(), in::addressDay("day"), dayCountParam()),
        [](Call& c, CalendarView view, time::LocalDate day, int count) {
          return pageTitle(view, day, count, c.here.locale);
        });
  // What the "Days" field makes of typed text: a count, or null to ignore it.
  t.add("calendar.readDayCount", takes(in::text("text")), readDayCountText);
  // The month shown defaults to the selected day's, else today's.
  t.add("calendar.datePicker", takes(in::optional(in::day("shown month day")), in::optional(in::day("selected day"))),
        [](Call& c, std::optional<time::LocalDate> shown, std::optional<time::LocalDate> selected) {
          const time::LocalDate today = c.here.today();
          // With neither day given, the month shown is today's. With only the shown day given,
          // that month is shown and nothing is selected.
          return datePicker(shown.value_or(selected.value_or(today)), selected, today, c.here.locale);
        });
  // The sheet of an item, or null when its task is gone.
  t.add("calendar.taskSheet", takes(in::text("task id")), [](Call& c, const std::string& id) {
    // An unknown id is not an error: the optional stays empty.
    const tasks::Task* task = c.app.tasks().findTask(id);
    return task ? std::optional(taskSheet(*task, c.here.zone, c.here.locale)) : std::nullopt;
  });
}

void addDrags(MethodTable& t) {
  // The drag record and the first pointer target, or null when the row cannot be dragged.
  t.add("calendar.beginGridDrag",
        takes(in::custom<readKind>("drag kind", kind::text), in::custom<readStoredRow>("row", kind::object)),
        [](Call& c, DragKind kind, const wire::RowInput& input) -> json {
          // The -> json return type lets the null and the drag object share one return path.
          const auto start = beginGridDrag(kind, input.rows.front(), c.here.zone);
          if (!start) return nullptr;
          return {{"drag", wire::toJson(start->drag)}, {"target", wire::toJson(start->target)}};
        });
  t.add("calendar.dragPreview", takes(dragParam(), targetParam()),
        [](const GridDrag& drag, const PointerTarget& target) { return wire::toJson(dragPreview(drag, target)); });
  // Writes the released drag's schedule to the task store (which leaves read-only and
  // unknown tasks as they are) and answers with it.
  t.add("calendar.commitGridDrag", takes(dragParam(), targetParam()),
        [](Call& c, const GridDrag& drag, const PointerTarget& target) {
          // The computed schedule is answered as it is, whether or not the store changed the task.
          const Schedule schedule = commitGridDrag(drag, target, c.here.zone);
          c.app.tasks().setTaskSchedule(schedule.taskId, schedule.dueDate, schedule.endDate);
          return wire::toJson(schedule);
        });
}

void addSelections(MethodTable& t) {
  // Like the drag preview, it takes no Call and works from the selection alone.
  t.add("calendar.selectionPreview", takes(selectionParam()),
        [](const SlotSelection& s) { return wire::toJson(selectionPreview(s)); });
  // quickAddEntry is registered directly. Its parameters after the Call match the three readers in
  // order: selection, release point and optional window size.
  t.add("calendar.finishSelection", takes(selectionParam(), releaseParam(), windowParam()), quickAddEntry);
  t.add("calendar.popoverAnchor", takes(releaseParam(), windowParam()),
        [](Point release, const std::optional<Size>& window) {
          // Uses the same popoverAnchor rule as quickAddEntry, with the window size optional here
          // too.
          const Point anchor = popoverAnchor(release, window);
          return json{{"left", anchor.x}, {"top", anchor.y}};
        });
  t.add("calendar.quickAddSummary", takes(in::instant("start"), in::instant("end")),
        [](Call& c, time::Instant start, time::Instant end) {
          return quickAddSummary({start, end}, c.here.zone, c.here.locale);
        });
}

void addDrops(MethodTable& t) {
  // Schedules the carried task in the store; the new schedule, or null when the task is
  // gone or read-only (nothing is written then).
  t.add("calendar.dropTask", takes(in::text("task id"), in::custom<wire::dropTarget>("drop target", kind::object)),
        [](Call& c, const std::string& id, const DropTarget& target) -> json {
          tasks::TaskStore& store = c.app.tasks();
          // The task is looked up first, so an unknown id answers null without calling
          // dropSchedule.
          const tasks::Task* task = store.findTask(id);
          if (!task) return nullptr;
          // dropSchedule gets the caller's present moment as well as the task, the target and the
          // zone.
          const auto schedule = dropSchedule(*task, target, c.here.now, c.here.zone);
          if (!schedule) return nullptr;
          store.setTaskSchedule(schedule->taskId, schedule->dueDate, schedule->endDate);
          return wire::toJson(*schedule);
        });
}

}  // namespace

void addCalendarMethods(MethodTable& t) {
  addLayout(t);
  addPage(t);
  addDrags(t);
  addSelections(t);
  addDrops(t);
}

}  // namespace morrowly::bridge
