/*
 * Turns a ViewRequest and its ViewContext into the JSON a calendar page draws, with every text
 * already made. calendarView resolves the current day and the clamped count, takes the view's
 * span, and groups the task occurrences for exactly that span once. ViewBuilder then writes one
 * entry per shown day in the view's own shape (month cells, a single day list, or time-grid
 * columns), reading each day's rows from that shared map. Days missing from the map read as the
 * shared empty vector, so empty days go through the same code as busy ones.
 */
#include "core/calendar/calendar_view.h"

#include "core/calendar/calendar_day.h"
#include "core/calendar/calendar_titles.h"
#include "core/calendar/clock_text.h"
#include "core/calendar/item_text.h"

namespace morrowly::calendar {
namespace {

using nlohmann::json;

// A shared empty vector lets rowsOn return a reference for days absent from the map, without
// inserting into the const map or copying.
const std::vector<OccurrenceRow> kNoRows;

const std::vector<OccurrenceRow>& rowsOn(const RowsByDay& byDay, time::LocalDate day) {
  const auto it = byDay.find(day);
  // The returned reference lives as long as byDay, which outlives every builder call in
  // calendarView.
  return it == byDay.end() ? kNoRows : it->second;
}

// The first `limit` items and how many more there are.
template <class Write>
void putLimited(json& out, const std::vector<const OccurrenceRow*>& rows, std::size_t limit, Write write) {
  json items = json::array();
  for (std::size_t i = 0; i < rows.size() && i < limit; ++i) items.push_back(write(*rows[i]));
  // The overflow is counted on the full list. With 5 rows and a limit of 3, there are 3 items,
  // moreCount is 2 and moreText is moreText(2). moreText is null when nothing is hidden.
  const int more = rows.size() > limit ? static_cast<int>(rows.size() - limit) : 0;
  out["items"] = std::move(items);
  out["moreCount"] = more;
  out["moreText"] = more > 0 ? json(moreText(more)) : json(nullptr);
}

// These pointers are valid only while the source vector lives; putLimited uses them at once.
std::vector<const OccurrenceRow*> pointers(const std::vector<OccurrenceRow>& rows) {
  std::vector<const OccurrenceRow*> out;
  out.reserve(rows.size());
  for (const auto& row : rows) out.push_back(&row);
  return out;
}

class ViewBuilder {
 public:
  ViewBuilder(const ViewContext& context, time::LocalDate today) : context_(context), today_(today), items_(context) {}

  // isToday compares with the one "today" computed per request in the context's zone.
  json day(time::LocalDate d) const { return {{"day", isoDayText(d)}, {"dayNumber", d.day}, {"isToday", d == today_}}; }

  json monthDays(time::LocalDate current, const DaySpan& span, const RowsByDay& byDay) {
    json days = json::array();
    for (int i = 0; i < span.count; ++i) {
      const time::LocalDate d = time::plusDays(span.first, i);
      json cell = day(d);
      // False for the leading and trailing cells of the 42-day grid that belong to neighbouring
      // months.
      cell["inMonth"] = d.year == current.year && d.month == current.month;
      putLimited(cell, pointers(rowsOn(byDay, d)), kMonthCellItems,
                 [&](const OccurrenceRow& r) { return items_.compact(r); });
      days.push_back(std::move(cell));
    }
    return days;
  }

  json dayList(time::LocalDate d, const RowsByDay& byDay) {
    const auto& rows = rowsOn(byDay, d);
    json out = day(d);
    // Produces "1 due item" for one row and "0 due items" for none.
    out["countText"] = std::to_string(rows.size()) + " due " + (rows.size() == 1 ? "item" : "items");
    out["emptyText"] = rows.empty() ? json("Nothing due") : json(nullptr);
    json cards = json::array();
    for (const auto& row : rows) cards.push_back(items_.card(row));
    out["items"] = std::move(cards);
    // Wrapped in a one-element array so "days" keeps the same array shape as the other views.
    return json::array({std::move(out)});
  }

  json gridDays(const DaySpan& span, const RowsByDay& byDay) {
    json days = json::array();
    for (int i = 0; i < span.count; ++i) {
      const time::LocalDate d = time::plusDays(span.first, i);
      const auto& rows = rowsOn(byDay, d);
      json column = day(d);
      column["weekday"] = context_.locale.weekdayName(time::isoWeekday(d), time::NameWidth::Abbreviated);
      std::vector<const OccurrenceRow*> allDay;
      for (const auto& row : rows)
        if (isAllDayTime(row.displayDueDate, context_.zone)) allDay.push_back(&row);
      json lane = json::object();
      putLimited(lane, allDay, kAllDayLaneItems, [&](const OccurrenceRow& r) { return items_.allDayChip(r); });
      column["allDay"] = std::move(lane);
      // Timed rows are laid out per column; hiddenCount is what the layout could not place, and it
      // becomes the column's "more" text.
      const DayLayout layout = layoutTimedRows(rows, context_.zone);
      json blocks = json::array();
      for (const auto& placed : layout.layouts) blocks.push_back(items_.block(placed));
      column["blocks"] = std::move(blocks);
      column["hiddenCount"] = layout.hiddenCount;
      column["hiddenText"] = layout.hiddenCount > 0 ? json(moreText(layout.hiddenCount)) : json(nullptr);
      days.push_back(std::move(column));
    }
    return days;
  }

 private:
  // Held by reference, so the builder must not outlive the context it was built from; calendarView
  // keeps it local.
  const ViewContext& context_;
  time::LocalDate today_;
  ItemWriter items_;
};

json weekdayHeaders(const time::UserLocale& locale) {
  json out = json::array();
  for (int weekday = time::kMonday; weekday <= time::kSunday; ++weekday)
    out.push_back(locale.weekdayName(weekday, time::NameWidth::Abbreviated));
  return out;
}

json gridClock() {
  json hours = json::array(), slots = json::array();
  for (int hour = 0; hour < 24; ++hour) hours.push_back(hourLabel(hour));
  for (int minute = 0; minute < kMinutesPerDay; minute += kSlotMinutes) slots.push_back(formatMinuteOfDay(minute));
  return {{"hours", std::move(hours)}, {"slotTimes", std::move(slots)}};
}

}  // namespace

json calendarView(const ViewRequest& request, const ViewContext& context) {
  // Today is taken in the context's zone, so near midnight it depends on the zone, not on UTC.
  const time::LocalDate today = time::localDateOf(context.now, context.zone);
  const time::LocalDate current = request.day.value_or(today);
  // The count is clamped once, and the same value feeds the span, the title and the output field,
  // so they agree.
  const int count = clampDayCount(request.customDayCount);
  // The month span is 42 days, so the occurrence map also covers the neighbouring months' cells.
  const DaySpan span = viewSpan(request.view, current, count);
  // Rows are worked out once for the whole shown span; each day's layout from its own rows.
  const RowsByDay byDay = occurrencesByDay(context.tasks, span.first, span.last(), context.zone);
  ViewBuilder builder(context, today);

  json out = {{"view", viewName(request.view)},
              {"day", isoDayText(current)},
              {"today", isoDayText(today)},
              {"customDayCount", count},
              {"title", pageTitle(request.view, current, count, context.locale)},
              {"firstDay", isoDayText(span.first)},
              {"lastDay", isoDayText(span.last())}};
  switch (request.view) {
    case CalendarView::Month:
      out["weekdays"] = weekdayHeaders(context.locale);
      out["days"] = builder.monthDays(current, span, byDay);
      break;
    case CalendarView::Day: out["days"] = builder.dayList(current, byDay); break;
    case CalendarView::Week:
    case CalendarView::Three:
    case CalendarView::Custom: {
      // Merges the "hours" and "slotTimes" keys into the top-level object.
      out.update(gridClock());
      // The now line is drawn only when today lies inside the span. For a 3–9 Mar week with today
      // on 12 Mar, nowMinute is null.
      const bool showsToday = span.first <= today && today <= span.last();
      out["nowMinute"] = showsToday ? json(time::minuteOfDay(context.now, context.zone)) : json(nullptr);
      out["days"] = builder.gridDays(span, byDay);
      break;
    }
  }
  return out;
}

}  // namespace morrowly::calendar
