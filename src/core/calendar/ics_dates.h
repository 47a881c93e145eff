#pragma once

#include <optional>
#include <string_view>

#include "core/time/local_time.h"

namespace morrowly::calendar {

// How a DTSTART or DTEND value is written.
enum class IcsDateForm {
  Utc,    // 20250304T090000Z
  Local,  // 20250304T090000: wall-clock time in the TZID's zone, or the machine's
  Date,   // 20250304: a whole day
};

struct IcsDate {
  time::LocalDateTime value;  // the time of a Date is 00:00
  IcsDateForm form = IcsDateForm::Local;

  bool operator==(const IcsDate&) const = default;
};

// The value trimmed: eight digits, optionally "T" and six digits and optionally "Z" ("T"
// and "Z" in either case). Other text containing ":" is read after its last ":", which
// recovers values whose parameters held one. Digits that name no real date or time give
// nothing.
std::optional<IcsDate> readIcsDate(std::string_view text);

}  // namespace morrowly::calendar
