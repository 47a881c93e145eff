#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/time/local_time.h"
#include "core/time/user_locale.h"

namespace morrowly::calendar {

struct PickerDay {
  time::LocalDate day;
  bool inMonth = false;
  bool isToday = false;
  bool isSelected = false;
};

// The pop-up month calendar of the page's date picker.
struct DatePicker {
  std::string title;  // "March 2025"
  time::LocalDate previousMonth;
  time::LocalDate nextMonth;          // the first days of the neighbouring months
  std::vector<std::string> weekdays;  // two-letter heads, Monday first: "Mo"
  // Whole weeks, Monday first, from the week of the month's first day to that of its last.
  std::vector<PickerDay> days;
};

// The month holding `shownMonthDay`, with `selected` marked when it is given.
DatePicker datePicker(time::LocalDate shownMonthDay, std::optional<time::LocalDate> selected, time::LocalDate today,
                      const time::UserLocale& locale);

nlohmann::json toJson(const DatePicker& picker);

}  // namespace morrowly::calendar
