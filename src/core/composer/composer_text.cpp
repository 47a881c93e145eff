/*
 * Formats dates and clock times for the composer's labels. Each function joins the locale's
 * weekday, month and am/pm names with plain decimal day and year numbers in a fixed order.
 */
#include "core/composer/composer_text.h"

namespace morrowly::composer {

std::string dayMonthText(time::LocalDate date, const time::UserLocale& locale) {
  return locale.weekdayName(time::isoWeekday(date), time::NameWidth::Abbreviated) + " " + std::to_string(date.day) +
         " " + locale.monthName(date.month, time::NameWidth::Abbreviated);
}

std::string weekdayDayMonthText(time::LocalDate date, const time::UserLocale& locale) {
  return locale.weekdayName(time::isoWeekday(date), time::NameWidth::Abbreviated) + ", " + std::to_string(date.day) +
         " " + locale.monthName(date.month, time::NameWidth::Abbreviated);
}

std::string longDayText(time::LocalDate date, const time::UserLocale& locale) {
  return locale.weekdayName(time::isoWeekday(date), time::NameWidth::Wide) + ", " + std::to_string(date.day) + " " +
         locale.monthName(date.month, time::NameWidth::Abbreviated) + " " + std::to_string(date.year);
}

std::string clockText(int hour, int minute, const time::UserLocale& locale) {
  // Maps the hour to 12-hour form, so 0 gives 12 AM, 12 gives 12 PM and 13 gives 1 PM. Minutes
  // below 10 get a leading zero, so 5 gives "05".
  const int h12 = hour % 12 == 0 ? 12 : hour % 12;
  const std::string mm = (minute < 10 ? "0" : "") + std::to_string(minute);
  return std::to_string(h12) + ":" + mm + " " + (hour < 12 ? locale.amMarker() : locale.pmMarker());
}

}  // namespace morrowly::composer
