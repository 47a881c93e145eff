#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/calendar/occurrences.h"
#include "core/tasks/recurrence.h"
#include "support/zones.h"

namespace morrowly::calendar::testing {

using time::LocalDate;

// Calendar rules in each test zone, with quick ways to make tasks and rows.
class CalendarTest : public morrowly::testing::InEachZone {
 protected:
  static tasks::Task task(std::string id, std::optional<time::Instant> due,
                          std::optional<time::Instant> end = std::nullopt) {
    tasks::Task t;
    t.id = std::move(id);
    t.title = t.id;
    t.dueDate = due;
    t.endDate = end;
    return t;
  }

  static tasks::RecurrenceRule rule(const char* json) {
    return *tasks::normalizeRecurrence(nlohmann::json::parse(json));
  }

  // A row of a task that does not repeat, on its own day.
  OccurrenceRow rowOf(const tasks::Task& t) const {
    return {&t, *t.dueDate, t.id, time::localDateOf(*t.dueDate, zone)};
  }

  // The day the zone's clocks go forward in 2025, and the hour they skip.
  LocalDate springForwardDay() const { return isNewYork() ? LocalDate{2025, 3, 9} : LocalDate{2025, 3, 30}; }
  int skippedHour() const { return isNewYork() ? 2 : 1; }
  LocalDate fallBackDay() const { return isNewYork() ? LocalDate{2025, 11, 2} : LocalDate{2025, 10, 26}; }

 private:
  bool isNewYork() const { return std::string(GetParam()) == "America/New_York"; }
};

}  // namespace morrowly::calendar::testing
