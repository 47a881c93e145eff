/*
 * Checks how a single "when" word from the composer is read as a date, a time of day or a point in
 * time, and how a word holding two of them is read as a range. The read helper flattens each
 * result into one comparable string so that tables of rows can be checked in a loop. The range
 * helper joins the labels of the two ends. One test moves the fixture clock to check how a leap
 * day rolls over.
 */
#include "core/composer/composer_when.h"

#include <gtest/gtest.h>

#include "composer_fixture.h"

namespace morrowly::composer {
namespace {

class ComposerWhenTest : public testing::ComposerTest {
 protected:
  // "date 2025-03-05", "time 15:00", "at 2025-03-10 14:30", or "none".
  std::string read(std::string_view word) const {
    // parseWhen gives an empty optional for any word it cannot read, and that is reported as
    // "none".
    const auto v = parseWhen(word, env());
    if (!v) return "none";
    // The longest text written here is "date 2025-03-05", which is 15 characters plus the
    // terminator, well inside 32.
    char buf[32];
    switch (v->sort) {
      case WhenValue::Sort::Date:
        std::snprintf(buf, sizeof buf, "date %04d-%02d-%02d", v->date.year, v->date.month, v->date.day);
        return buf;
      case WhenValue::Sort::Time:
        std::snprintf(buf, sizeof buf, "time %02d:%02d", v->time.hour, v->time.minute);
        return buf;
      // A point in time is an instant, not separate fields, so it is shown through the fixture's
      // local formatter.
      case WhenValue::Sort::DateTime: return "at " + local(v->instant);
    }
    // Keeps every path returning a value in case sort holds none of the three cases.
    return "?";
  }
  std::string range(std::string_view word) const {
    const auto r = parseWhenRange(word, env());
    if (!r) return "none";
    // Each end carries its own label, so "9am-10am" becomes "Time: 9:00 AM / Time: 10:00 AM".
    return r->start.label + " / " + r->end.label;
  }
};

// Today is Tuesday 4 March 2025, 10:00.
TEST_F(ComposerWhenTest, ReadsDaysTimesAndPointsInTime) {
  // An 80-digit word must read as none rather than as some huge number.
  const std::string longDigits(80, '1');
  // Case and surrounding spaces are ignored, and a dot is not a time separator. A month-day
  // earlier than today rolls to the next year ("3/3" gives 2026), while today itself stays ("3/4"
  // gives 2025). From March 2025 the coming February is in 2026, which has no 29th, so "2/29"
  // reads as none. Glued digits such as "4/163:00pm" split into a month-day and a time. "2025-03"
  // means the first of that month.
  const std::pair<const char*, const char*> rows[] = {
      {"", "none"},
      {"   ", "none"},
      {"Today", "date 2025-03-04"},
      {" tomorrow ", "date 2025-03-05"},
      {"TONIGHT", "time 18:00"},
      {"3pm", "time 15:00"},
      {"3:30PM", "time 15:30"},
      {"15:00", "time 15:00"},
      {"9:05", "time 09:05"},
      {"9.30", "none"},
      {"2025-03-10", "date 2025-03-10"},
      {"2025-02-30", "none"},
      {"4/16/2026", "date 2026-04-16"},
      {"2/30/2026", "none"},
      {"4/16", "date 2025-04-16"},
      {"3/3", "date 2026-03-03"},
      {"3/4", "date 2025-03-04"},
      {"2/29", "none"},
      {"2025-03-10T14:30", "at 2025-03-10 14:30"},
      {"4/163:00pm", "at 2025-04-16 15:00"},
      {"3/159pm", "at 2025-03-15 21:00"},
      {"2025-03", "date 2025-03-01"},
      {"yesterday", "none"},
      {"noon", "none"},
      {longDigits.c_str(), "none"},
  };
  for (const auto& [word, expected] : rows) EXPECT_EQ(read(word), expected) << word;
}

TEST_F(ComposerWhenTest, LeapDayWithoutYearIsTheNextOneThatExists) {
  // From 1 March 2027 the coming February is in 2028, a leap year, so the leap day resolves there.
  clock.set(at(2027, 3, 1, 9, 0));
  EXPECT_EQ(read("2/29"), "date 2028-02-29");
}

TEST_F(ComposerWhenTest, LabelsUseFixedPatternsWithTheLocalesNames) {
  EXPECT_EQ(parseWhen("today", env())->label, "Date: Tue 4 Mar");
  EXPECT_EQ(parseWhen("tonight", env())->label, "Time: 6:00 PM");
  // Hour 0 shows as 12 AM and hour 12 as 12 PM, the two edges of the 12-hour clock.
  EXPECT_EQ(parseWhen("0:05", env())->label, "Time: 12:05 AM");
  EXPECT_EQ(parseWhen("12pm", env())->label, "Time: 12:00 PM");
}

TEST_F(ComposerWhenTest, ReadsRanges) {
  // Both "-" and "->" split a range, and spaces are allowed around the arrow. Two arrows, a
  // missing side, or a side that cannot be read such as "noon" all give none.
  const std::pair<const char*, const char*> rows[] = {
      {"9am-10am", "Time: 9:00 AM / Time: 10:00 AM"},
      {"tomorrow->4/20", "Date: Wed 5 Mar / Date: Sun 20 Apr"},
      {"3pm -> 4pm", "Time: 3:00 PM / Time: 4:00 PM"},
      {"10:00-11:00", "Time: 10:00 AM / Time: 11:00 AM"},
      {"2025-03-10-2025-03-12", "Date: Mon 10 Mar / Date: Wed 12 Mar"},
      // An arrow with one side that is no day decides alone: the hyphen is not tried.
      {"9am-10am->x", "none"},
      {"->9am", "none"},
      {"9am->10am->11am", "none"},
      {"9am-", "none"},
      {"-9am", "none"},
      {"9am-noon", "none"},
      // A date that starts with its year is a date, not a range split at a hyphen.
      {"2025-03-04", "none"},
      {"2025-03-04T10:00-05:00", "none"},
  };
  for (const auto& [word, expected] : rows) EXPECT_EQ(range(word), expected) << word;
}

TEST_F(ComposerWhenTest, MonthAndDayWithoutYearRollsOverFromAGivenDay) {
  // A month-day before the given day rolls to the next year, while the given day itself stays in
  // its year. Month 13 and a trailing slash are both rejected.
  EXPECT_EQ(readMonthDay("12/25", {2025, 12, 26}), (time::LocalDate{2026, 12, 25}));
  EXPECT_EQ(readMonthDay("12/26", {2025, 12, 26}), (time::LocalDate{2025, 12, 26}));
  EXPECT_EQ(readMonthDay("13/1", {2025, 12, 26}), std::nullopt);
  EXPECT_EQ(readMonthDay("1/2/", {2025, 12, 26}), std::nullopt);
}

}  // namespace
}  // namespace morrowly::composer
