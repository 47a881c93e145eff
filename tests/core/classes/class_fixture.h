/*
 * Gives per-zone test suites (through InEachZone) class-kind tasks, weekly recurrence rules and a
 * Here fixed at Monday 3 March 2025, 08:00, in en_US.
 */
#pragma once

#include <optional>
#include <string>

#include "core/base/here.h"
#include "core/tasks/recurrence.h"
#include "core/tasks/task.h"
#include "core/time/user_locale.h"
#include "support/zones.h"

namespace morrowly::testing {

// Class tasks in the week of Monday 3 March 2025; "now" is that Monday at 08:00.
class ClassFixture : public InEachZone {
 protected:
  tasks::Task lesson(std::string id, std::optional<time::Instant> due, std::optional<time::Instant> end = {}) const {
    tasks::Task t;
    t.id = std::move(id);
    t.title = t.id;
    t.kind = tasks::Kind::Class;
    t.dueDate = due;
    t.endDate = end;
    return t;
  }
  static tasks::RecurrenceRule weeklyOn(const nlohmann::json& weekdays) {
    return *tasks::normalizeRecurrence({{"frequency", "weekly"}, {"weekdays", weekdays}});
  }

  time::UserLocale locale = time::UserLocale::named("en_US");
  // Declared after locale because members initialise in declaration order and here reads locale.
  Here here{at(2025, 3, 3, 8, 0), zone, locale};
};

}  // namespace morrowly::testing
