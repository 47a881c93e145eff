#pragma once

#include <string>

#include "core/calendar/calendar_nav.h"
#include "core/time/user_locale.h"

namespace morrowly::calendar {

// The page title of a view on a day, with the locale's month and weekday names:
// "March 2025", "Week 10 · 3 Mar–9 Mar 2025", "Tuesday, 4 March 2025",
// "4–6 Mar 2025", "30 Mar – 1 Apr 2025", "4–10 Mar 2025 · 7 days".
std::string pageTitle(CalendarView view, time::LocalDate day, int customDayCount, const time::UserLocale& locale);

}  // namespace morrowly::calendar
