#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "core/calendar/calendar_nav.h"
#include "core/calendar/view_items.h"

namespace morrowly::calendar {

// What the page asks for: its view, the current day from its address (nothing, or a text
// that is not a valid ISO date, means today) and the custom day count.
struct ViewRequest {
  CalendarView view = CalendarView::Week;
  std::optional<time::LocalDate> day;
  int customDayCount = kDefaultCustomDayCount;
};

inline constexpr int kMonthCellItems = 3;
inline constexpr int kAllDayLaneItems = 2;

// Everything one view draws, as plain data with every text made:
//  {view, day, today, customDayCount, title, firstDay, lastDay, days: [...]}
// plus `weekdays` for the month grid and `hours`, `slotTimes`, `nowMinute` for the time
// grid. Each day holds what its view shows of it: a month cell's first items and the
// count of the rest, the day list's cards, or the time grid's all-day lane, laid-out
// blocks and hidden count.
nlohmann::json calendarView(const ViewRequest& request, const ViewContext& context);

}  // namespace morrowly::calendar
