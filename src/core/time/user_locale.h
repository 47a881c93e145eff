#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/time/local_time.h"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Collator;
class DateFormat;
class DateFormatSymbols;
class Locale;
U_NAMESPACE_END

namespace morrowly::time {

// Short is the two-letter weekday of a date picker's heads ("Mo"); month names read it as
// Abbreviated.
enum class NameWidth { Wide, Abbreviated, Short };

// The user's locale (LC_ALL, else LANG) as ICU serves it: date and time texts, month and
// weekday names, the AM/PM markers, and the order of names at base strength (case and
// accents ignored). Formatters are built once; keep one instance and reuse it.
// Formatting takes wall-clock values: convert instants with a Zone first.
class UserLocale {
 public:
  static UserLocale user();
  // A locale by its ICU/BCP 47 id ("en_US", "de-DE"), for tests.
  static UserLocale named(std::string_view id);

  UserLocale(UserLocale&&) noexcept;
  UserLocale& operator=(UserLocale&&) noexcept;
  ~UserLocale();

  // The locale's medium date style: "Mar 4, 2025" in English.
  std::string mediumDate(LocalDate date) const;
  // The locale's short date style: "3/4/25" in English.
  std::string shortDate(LocalDate date) const;
  // Medium date with hour and minute in the locale's clock: "Mar 4, 2025, 2:30 PM".
  std::string mediumDateTime(const LocalDateTime& time) const;
  // Hour and minute alone: "2:30 PM".
  std::string shortTime(const LocalDateTime& time) const;

  std::string monthName(int month, NameWidth width) const;         // 1..12
  std::string weekdayName(int isoWeekday, NameWidth width) const;  // 1 = Monday .. 7
  std::string amMarker() const;
  std::string pmMarker() const;

  // Negative, zero or positive as `a` sorts before, equal to, or after `b`.
  int compareNames(std::string_view a, std::string_view b) const;
  // Bytes that order as compareNames does when compared as plain bytes: for sorting many
  // names, each worked out once instead of at every comparison.
  std::string nameSortKey(std::string_view name) const;
  // Sorts in place by compareNames, keeping the order of names that compare equal.
  void sortNames(std::vector<std::string>& names) const;

 private:
  explicit UserLocale(const icu::Locale& locale);
  std::string amPm(int index) const;
  std::unique_ptr<icu::Locale> locale_;
  std::unique_ptr<icu::DateFormat> mediumDate_, shortDate_, mediumDateTime_, shortTime_;
  std::unique_ptr<icu::DateFormatSymbols> symbols_;
  std::unique_ptr<icu::Collator> collator_;
  // Typing re-reads the whole line at every key, so the same few times are formatted over
  // and over; their texts are kept (keyed by wall-clock milliseconds).
  mutable std::unordered_map<std::int64_t, std::string> mediumDateTimeTexts_;
};

}  // namespace morrowly::time
