/*
 * Parses the ISO 8601 forms listed in the header with one backtracking cursor. parseIso8601 first
 * tries a date with an optional time, then a time alone on `today`. Each try gets a fresh Reader,
 * so a failed first try leaves no trace. readDate, readTime and readOffset consume what they match
 * and reset to saved marks when an optional part is absent. readWhole demands that all the text be
 * used, and resolve applies an explicit offset arithmetically or else asks the Zone.
 */
#include "core/time/iso_text.h"

namespace morrowly::time {
namespace {

// A cursor over the text; every read either consumes what it matched or nothing.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool done() const { return pos_ == text_.size(); }
  std::size_t mark() const { return pos_; }
  void reset(std::size_t mark) { pos_ = mark; }

  bool digits(int count, int& out) {
    // Length is checked first, and pos_ and out change only after every digit has matched, so a
    // failed read consumes nothing.
    if (pos_ + count > text_.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = text_[pos_ + i];
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    pos_ += count;
    out = value;
    return true;
  }
  bool literal(char c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // The milliseconds of a fraction's digits (any number of them, the rest cut off).
  bool fraction(int& ms) {
    int scale = 100, count = 0;
    ms = 0;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      // ".5" gives 500 and ".123456" gives 123: the scale reaches 0 after three digits.
      ms += (text_[pos_++] - '0') * scale;
      scale /= 10;
      ++count;
    }
    return count > 0;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// ISO week 1 is the week that holds 4 January, so its Monday starts the week-numbering year.
LocalDate mondayOfWeekOne(int year) { return mondayOf(LocalDate{year, 1, 4}); }

// The days between consecutive week-one Mondays are 364 or 371, giving 52 or 53 weeks.
int isoWeeksIn(int year) { return static_cast<int>(daysBetween(mondayOfWeekOne(year), mondayOfWeekOne(year + 1)) / 7); }

// YYYY[-MM[-DD]], YYYY-Www[-D] or YYYY-DDD, with or without the hyphens.
std::optional<LocalDate> readDate(Reader& r) {
  int year = 0;
  if (!r.digits(4, year)) return std::nullopt;
  const std::size_t afterYear = r.mark();
  // The hyphen is optional at every step, so the extended and basic forms share one path; an
  // unmatched literal consumes nothing.
  r.literal('-');
  if (r.literal('W')) {
    int week = 0, weekday = 1;
    if (!r.digits(2, week)) return std::nullopt;
    const std::size_t afterWeek = r.mark();
    r.literal('-');
    if (!r.digits(1, weekday)) {
      // A missing weekday rewinds past any hyphen just taken and counts as Monday.
      r.reset(afterWeek);
      weekday = 1;
    }
    if (week < 1 || week > isoWeeksIn(year) || weekday < 1 || weekday > 7) return std::nullopt;
    // For 2025-W10-2 the date is (10 - 1) * 7 + 2 - 1 = 64 days after week one's Monday.
    return plusDays(mondayOfWeekOne(year), (week - 1) * 7 + weekday - 1);
  }
  // Three digits with no fourth: a day of the year (a basic month and day has four).
  const std::size_t start = r.mark();
  int ordinal = 0, next = 0;
  if (r.digits(3, ordinal)) {
    // The probe is a copy, so peeking at a fourth digit leaves r in place: 2025063 reads as
    // ordinal day 63, while 20250304 has a fourth digit and falls through to month and day.
    Reader probe = r;
    if (!probe.digits(1, next)) {
      if (ordinal < 1 || ordinal > (isLeapYear(year) ? 366 : 365)) return std::nullopt;
      return plusDays(LocalDate{year, 1, 1}, ordinal - 1);
    }
  }
  r.reset(start);
  int month = 1, day = 1;
  if (!r.digits(2, month)) {
    // With no month the year stands alone; the reset puts back a lone hyphen, so "2025-" later
    // fails readWhole's T check.
    r.reset(afterYear);
    return LocalDate{year, 1, 1};
  }
  const std::size_t afterMonth = r.mark();
  r.literal('-');
  if (!r.digits(2, day)) {
    r.reset(afterMonth);
    day = 1;
  }
  // makeDate rejects months outside 1-12 and days the month lacks, so 2025-02-30 gives nullopt.
  return makeDate(year, month, day);
}

struct WallTime {
  int hour = 0, minute = 0, second = 0, ms = 0;
};

// hh[:mm[:ss[.fff]]], with or without the colons.
std::optional<WallTime> readTime(Reader& r) {
  WallTime t;
  if (!r.digits(2, t.hour)) return std::nullopt;
  std::size_t mark = r.mark();
  // Each optional part first saves a mark, so a colon followed by no digits is put back and left
  // for the offset and done checks to reject.
  r.literal(':');
  if (r.digits(2, t.minute)) {
    mark = r.mark();
    r.literal(':');
    if (r.digits(2, t.second)) {
      mark = r.mark();
      // A decimal separator with no digits after it fails the whole time instead of being put
      // back.
      if ((r.literal('.') || r.literal(',')) && !r.fraction(t.ms)) return std::nullopt;
    } else {
      r.reset(mark);
    }
  } else {
    r.reset(mark);
  }
  // Unlike parseIsoInstant, this check rejects an hour of 24 and a second of 60.
  if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
  return t;
}

// Z, ±hh, ±hh:mm or ±hhmm, in minutes east of UTC; nothing when the text has none.
bool readOffset(Reader& r, std::optional<int>& offset) {
  if (r.literal('Z')) {
    offset = 0;
    return true;
  }
  int sign = 0;
  if (r.literal('+')) sign = 1;
  else if (r.literal('-')) sign = -1;
  else return true;
  int hours = 0, minutes = 0;
  if (!r.digits(2, hours)) return false;
  const bool colon = r.literal(':');
  // Minutes are required after a colon or whenever text follows the hours; "+05" at the very end
  // means five hours.
  if ((colon || !r.done()) && !r.digits(2, minutes)) return false;
  if (hours > 23 || minutes > 59) return false;
  offset = sign * (hours * 60 + minutes);
  return true;
}

std::optional<Instant> resolve(LocalDate date, const WallTime& t, std::optional<int> offset, const Zone& zone,
                               Choose choose) {
  const LocalDateTime local{date, t.hour, t.minute, t.second, t.ms};
  if (!offset) return zone.toInstant(local, choose);
  // "+01:00" subtracts 3 600 000 ms from the wall reading.
  return Instant{wallMs(local) - *offset * 60'000LL};
}

std::optional<Instant> readWhole(Reader r, bool timeAlone, LocalDate today, const Zone& zone, Choose choose) {
  LocalDate date = today;
  if (!timeAlone) {
    const auto read = readDate(r);
    if (!read) return std::nullopt;
    date = *read;
    // A bare date ends at midnight local time; anything after the date must start with T.
    if (r.done()) return resolve(date, {}, std::nullopt, zone, choose);
    if (!r.literal('T')) return std::nullopt;
  }
  const auto t = readTime(r);
  std::optional<int> offset;
  if (!t || !readOffset(r, offset) || !r.done()) return std::nullopt;
  return resolve(date, *t, offset, zone, choose);
}

}  // namespace

std::optional<Instant> parseIso8601(std::string_view text, LocalDate today, const Zone& zone, Choose choose) {
  // A date comes first: 1430 is the year 1430, not 14:30.
  if (auto instant = readWhole(Reader(text), false, today, zone, choose)) return instant;
  // This runs only when the date reading fails: "14:30" fails as a date because its third
  // character is no digit, so it is read as 14:30 on `today`.
  return readWhole(Reader(text), true, today, zone, choose);
}

}  // namespace morrowly::time
