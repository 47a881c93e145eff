#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tasks/task_input.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

struct IcsReadResult {
  // In file order, as the task store takes them: icsUid and title trimmed and never empty,
  // endDate only when later than dueDate, a LOCATION as the class location and the whole
  // CATEGORIES value as the category; never a description. A queue, so that the import
  // can let each event go once its task is made.
  std::deque<tasks::ImportedEvent> events;
  int skipped = 0;  // VEVENT blocks that gave no event
};

// Called now and then with the bytes read so far and the total.
using IcsProgress = std::function<void(std::size_t read, std::size_t total)>;

// Reads every VEVENT of calendar text in one pass. Pure, and safe on any thread as long
// as `local` is this call's own: floating times and dates are read in it.
//  - Properties of components inside an event (an alarm's SUMMARY or UID) stay the
//    component's and never replace the event's own.
//  - A date-time with a TZID is read in that zone when the TZID names one (see
//    ics_zones.h); otherwise in `local`.
//  - A date alone is due at 23:59:59.999 local time that day; a DTEND date is exclusive,
//    so the event ends at 23:59:59.999 of the day before it.
IcsReadResult readIcsText(std::string_view text, const time::Zone& local, const IcsProgress& progress = {});

// The result as the bridge and the golden files show it: time points as ISO 8601 UTC.
nlohmann::json readResultJson(const IcsReadResult& result);

}  // namespace morrowly::calendar
