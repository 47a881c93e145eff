/*
 * Tests UserLocale, made from a locale name, for its formatted dates and times, its weekday and
 * month names, its AM/PM markers and its name comparison and sorting.
 */
#include "core/time/user_locale.h"

#include <gtest/gtest.h>

namespace morrowly::time {
namespace {

TEST(UserLocale, EnglishMediumStylesAndNames) {
  const UserLocale en = UserLocale::named("en_US");
  EXPECT_EQ(en.mediumDate({2025, 3, 4}), "Mar 4, 2025");
  EXPECT_EQ(en.shortDate({2025, 3, 4}), "3/4/25");
  // The date-time text is checked only for its leading date, its clock text and its marker, so the
  // test does not depend on the exact text that joins them.
  const std::string dateTime = en.mediumDateTime(atTime({2025, 3, 4}, 14, 30));
  EXPECT_EQ(dateTime.rfind("Mar 4, 2025", 0), 0u) << dateTime;
  EXPECT_NE(dateTime.find("2:30"), std::string::npos) << dateTime;
  EXPECT_NE(dateTime.find("PM"), std::string::npos) << dateTime;
  // Weekdays are numbered from Monday as 1 to Sunday as 7.
  EXPECT_EQ(en.weekdayName(1, NameWidth::Abbreviated), "Mon");
  EXPECT_EQ(en.weekdayName(7, NameWidth::Wide), "Sunday");
  EXPECT_EQ(en.monthName(12, NameWidth::Wide), "December");
  EXPECT_EQ(en.amMarker(), "AM");
  EXPECT_EQ(en.pmMarker(), "PM");
}

TEST(UserLocale, OtherLocalesUseTheirOwnTexts) {
  const UserLocale de = UserLocale::named("de_DE");
  EXPECT_EQ(de.monthName(3, NameWidth::Wide), "März");
  EXPECT_EQ(de.weekdayName(1, NameWidth::Wide), "Montag");
  EXPECT_NE(de.mediumDateTime(atTime({2025, 3, 4}, 14, 30)).find("14:30"), std::string::npos);
}

TEST(UserLocale, NamesCompareAtBaseStrength) {
  const UserLocale en = UserLocale::named("en_US");
  // Base strength ignores both case and accents: "work" equals "Work", "Éte" equals "ete", and
  // "éclair" sorts among the e's.
  EXPECT_EQ(en.compareNames("work", "Work"), 0);
  EXPECT_EQ(en.compareNames("Éte", "ete"), 0);
  EXPECT_LT(en.compareNames("apple", "Banana"), 0);
  std::vector<std::string> names{"zebra", "Apple", "éclair", "apple", "Delta"};
  en.sortNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"Apple", "apple", "Delta", "éclair", "zebra"}));
}

}  // namespace
}  // namespace morrowly::time
