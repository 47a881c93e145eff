#pragma once

#include <string>
#include <string_view>

#include "core/text/ascii_words.h"
#include "core/time/local_time.h"
#include "core/time/user_locale.h"

namespace morrowly::composer {

// The line's words are read with the text layer's character classes.
using text::dropLeadingWhite;
using text::endsToken;
using text::equalsNoCase;
using text::isDigit;
using text::isLineBreak;
using text::isWhite;
using text::isWordChar;
using text::nonWhiteLength;
using text::startsWithNoCase;
using text::trimWhite;
using text::wordLength;

// Fixed patterns with the locale's names.
std::string dayMonthText(time::LocalDate date, const time::UserLocale& locale);         // "Tue 4 Mar"
std::string weekdayDayMonthText(time::LocalDate date, const time::UserLocale& locale);  // "Tue, 4 Mar"
std::string longDayText(time::LocalDate date, const time::UserLocale& locale);          // "Tuesday, 4 Mar 2025"
std::string clockText(int hour, int minute, const time::UserLocale& locale);            // "3:00 PM"

}  // namespace morrowly::composer
