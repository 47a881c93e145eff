/*
 * Wraps ICU to give one locale's date and time texts, month and weekday names, AM/PM markers and
 * name order. The constructor builds four formatters, the date symbols and a collator once. Any of
 * these may be null when ICU fails, and every method then returns an empty string or a plain
 * fallback instead. The medium date-time texts are cached in a mutable map, so even const calls
 * change state.
 */
#include "core/time/user_locale.h"

#include <algorithm>
#include <string>

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace morrowly::time {
namespace {

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Formatters work on UTC, fed with the wall-clock reading as if it were UTC: the text
// then shows exactly the reading, whatever zone it came from.
std::unique_ptr<icu::DateFormat> formatter(icu::DateFormat* format) {
  // A null instance, which the ICU create calls give on failure, is passed through unchanged so
  // that format() can return an empty string for it.
  if (format) format->adoptTimeZone(icu::TimeZone::getGMT()->clone());
  return std::unique_ptr<icu::DateFormat>(format);
}

std::string format(const icu::DateFormat* format, const LocalDateTime& t) {
  if (!format) return {};
  icu::UnicodeString out;
  // The wall-clock milliseconds go in as a UDate; the GMT formatter turns them back into the same
  // year, day and clock time.
  format->format(static_cast<UDate>(wallMs(t)), out);
  return toUtf8(out);
}

// A missing array or an index outside 0..count-1 gives an empty string, so an out-of-range month
// or weekday yields no name instead of reading past the array.
std::string nameAt(const icu::UnicodeString* names, int32_t count, int index) {
  return names && index >= 0 && index < count ? toUtf8(names[index]) : std::string();
}

}  // namespace

UserLocale::UserLocale(const icu::Locale& locale)
    : locale_(std::make_unique<icu::Locale>(locale)),
      mediumDate_(formatter(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, locale))),
      shortDate_(formatter(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale))),
      mediumDateTime_(formatter(
          icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale))),
      shortTime_(formatter(icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, locale))) {
  UErrorCode status = U_ZERO_ERROR;
  symbols_ = std::make_unique<icu::DateFormatSymbols>(locale, status);
  if (U_FAILURE(status)) symbols_.reset();
  // ICU calls do nothing when handed a status that already holds an error, so the status is reset
  // before the collator is made.
  status = U_ZERO_ERROR;
  collator_.reset(icu::Collator::createInstance(locale, status));
  if (U_FAILURE(status)) collator_.reset();
  // Primary strength compares base letters only, so names differing just in case or accents
  // compare equal.
  if (collator_) collator_->setStrength(icu::Collator::PRIMARY);
}

UserLocale UserLocale::user() {
  // Without LANG (or with C/POSIX) ICU falls back to the root locale, whose dates read
  // "2025 M03 4": plain US English is what such a machine's user sees elsewhere.
  const icu::Locale& locale = icu::Locale::getDefault();
  const std::string_view name = locale.getName();
  return UserLocale(name.empty() || name == "en_US_POSIX" ? icu::Locale::getUS() : locale);
}

UserLocale UserLocale::named(std::string_view id) { return UserLocale(icu::Locale(std::string(id).c_str())); }

UserLocale::UserLocale(UserLocale&&) noexcept = default;
UserLocale& UserLocale::operator=(UserLocale&&) noexcept = default;
UserLocale::~UserLocale() = default;

std::string UserLocale::mediumDate(LocalDate date) const { return format(mediumDate_.get(), atTime(date, 0, 0)); }
std::string UserLocale::shortDate(LocalDate date) const { return format(shortDate_.get(), atTime(date, 0, 0)); }
std::string UserLocale::mediumDateTime(const LocalDateTime& time) const {
  const std::int64_t key = wallMs(time);
  if (const auto it = mediumDateTimeTexts_.find(key); it != mediumDateTimeTexts_.end()) return it->second;
  // At 256 entries the whole map is dropped instead of evicting one text, which keeps its size
  // bounded.
  if (mediumDateTimeTexts_.size() >= 256) mediumDateTimeTexts_.clear();
  return mediumDateTimeTexts_.emplace(key, format(mediumDateTime_.get(), time)).first->second;
}
std::string UserLocale::shortTime(const LocalDateTime& time) const { return format(shortTime_.get(), time); }

std::string UserLocale::monthName(int month, NameWidth width) const {
  if (!symbols_) return {};
  int32_t count = 0;
  const auto* names = symbols_->getMonths(
      count, icu::DateFormatSymbols::FORMAT,
      width == NameWidth::Wide ? icu::DateFormatSymbols::WIDE : icu::DateFormatSymbols::ABBREVIATED);
  // Month 1 is index 0, so month 0 or 13 falls outside the array and gives an empty string.
  return nameAt(names, count, month - 1);
}

std::string UserLocale::weekdayName(int isoWeekday, NameWidth width) const {
  if (!symbols_) return {};
  int32_t count = 0;
  const auto icuWidth = width == NameWidth::Wide    ? icu::DateFormatSymbols::WIDE
                        : width == NameWidth::Short ? icu::DateFormatSymbols::SHORT
                                                    : icu::DateFormatSymbols::ABBREVIATED;
  const auto* names = symbols_->getWeekdays(count, icu::DateFormatSymbols::FORMAT, icuWidth);
  // ICU numbers Sunday 1 .. Saturday 7, with an unused slot 0.
  return nameAt(names, count, isoWeekday % 7 + 1);
}

std::string UserLocale::amMarker() const { return amPm(0); }
std::string UserLocale::pmMarker() const { return amPm(1); }

std::string UserLocale::amPm(int index) const {
  if (!symbols_) return index == 0 ? "AM" : "PM";
  int32_t count = 0;
  const auto* markers = symbols_->getAmPmStrings(count);
  return nameAt(markers, count, index);
}

int UserLocale::compareNames(std::string_view a, std::string_view b) const {
  // Without a collator, or on an ICU error, names fall back to plain byte order.
  if (!collator_) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  const auto result = collator_->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                             icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  return U_SUCCESS(status) ? static_cast<int>(result) : a.compare(b);
}

std::string UserLocale::nameSortKey(std::string_view name) const {
  if (!collator_) return std::string(name);
  const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  // A 64-byte guess fits most names in one call. getSortKey returns the length it needs, so a
  // 90-byte key triggers a resize to 90 and a second call.
  std::string key(64, '\0');
  auto length = collator_->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
  if (length > static_cast<int32_t>(key.size())) {
    key.resize(static_cast<std::size_t>(length));
    length = collator_->getSortKey(text, reinterpret_cast<uint8_t*>(key.data()), length);
  }
  key.resize(static_cast<std::size_t>(length));
  return key;
}

void UserLocale::sortNames(std::vector<std::string>& names) const {
  // stable_sort keeps the input order of names that compare equal at primary strength, such as
  // ones differing only in case.
  std::stable_sort(names.begin(), names.end(),
                   [this](const std::string& a, const std::string& b) { return compareNames(a, b) < 0; });
}

}  // namespace morrowly::time
