/*
 * Checks parseComposerLine, which splits a line into a title and markers: ! priority, !! critical,
 * % block, @@ category, # tags and @ dates, times and ranges. It also returns hints, with
 * unfinished tokens flagged partial. Each row is parsed alone and, as its Embed value allows,
 * again among other words, so a marker must read the same wherever it sits. describe flattens the
 * result into one string to compare.
 */
#include "core/composer/composer_grammar.h"

#include <gtest/gtest.h>

#include "composer_fixture.h"

namespace morrowly::composer {
namespace {

// Where a row may also be tried inside other words: before and after it, only after it
// (range words must come first), or not at all (a partial token ends the line).
enum class Embed { Both, After, None };

struct Row {
  const char* line;
  const char* title;
  const char* fields;  // what else was read, as describe() writes it
  Embed embed = Embed::Both;
};

class ComposerGrammarTest : public testing::ComposerTest {
 protected:
  ParsedLine parse(std::string_view line) const { return parseComposerLine(line, env()); }

  // Only partial hints are written, so complete hints never show in a row's fields. Dates are
  // written in the local zone with local().
  std::string describe(const ParsedLine& p) const {
    std::string out;
    const auto add = [&](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (p.critical) add("!!");
    if (p.priority) add("!" + std::string(tasks::priorityName(*p.priority)));
    if (p.block) add("%" + *p.block);
    if (p.category) add("@@" + *p.category);
    for (const auto& tag : p.tags) add("#" + tag);
    if (p.dueDate) add("due=" + local(*p.dueDate));
    if (p.endDate) add("end=" + local(*p.endDate));
    for (const auto& hint : p.hints)
      if (hint.partial) add("?" + hint.key + "=" + hint.label);
    return out;
  }
};

// Today is Tuesday 4 March 2025, 10:00.
const Row kRows[] = {
    {"!high @tomorrow Call the dentist", "Call the dentist", "!high due=2025-03-05 23:59"},
    {"%work @@engineering #bug Fix login redirect", "Fix login redirect", "%Work @@engineering #bug"},
    {"!! @tonight Ship hotfix", "Ship hotfix", "!! due=2025-03-04 18:00"},
    {"%\"Deep Work\" @4/16 Plan", "Plan", "%Deep Work due=2025-04-16 23:59"},
    {"% 'Side Project' Hack", "Hack", "%Side Project"},
    {"%early morning Run", "Run", "%Early Morning"},
    {"%LATE NIGHT Read", "Read", "%Late Night"},
    {"%latex Write", "Write", "%latex"},
    {"@3/1 Renew", "Renew", "due=2026-03-01 23:59"},
    {"@3/4 Renew", "Renew", "due=2025-03-04 23:59"},
    {"@12/25/2025 Gift", "Gift", "due=2025-12-25 23:59"},
    {"@4/16 3:00pm Plan", "3:00pm Plan", "due=2025-04-16 23:59"},
    {"@4/163:00pm Plan", "Plan", "due=2025-04-16 15:00"},
    {"@2025-03-10 Review", "Review", "due=2025-03-10 23:59"},
    {"@2025-03-10T14:30 Review", "Review", "due=2025-03-10 14:30"},
    {"@tomorrow @3pm Call", "Call", "due=2025-03-05 15:00"},
    {"@3pm @tomorrow Call", "Call", "due=2025-03-05 15:00"},
    {"@tomorrow @3pm @2025-03-20 Call", "Call", "due=2025-03-20 15:00"},
    {"Call @3pm mom", "Call mom", "due=2025-03-04 15:00"},
    {"@9am-10am Standup", "Standup", "due=2025-03-04 09:00 end=2025-03-04 10:00"},
    {"@10:00-11:00 Sync", "Sync", "due=2025-03-04 10:00 end=2025-03-04 11:00"},
    {"@11pm-1am Night shift", "Night shift", "due=2025-03-04 23:00 end=2025-03-05 01:00"},
    {"Meet @tomorrow @9am-10am", "Meet", "due=2025-03-05 09:00 end=2025-03-05 10:00"},
    {"@tomorrow->4/20 Trip", "Trip", "due=2025-03-05 23:59 end=2025-04-20 23:59"},
    {"@10pm to @1am Shift", "Shift", "due=2025-03-04 22:00 end=2025-03-05 01:00", Embed::After},
    {"UNTIL @5pm Finish", "Finish", "end=2025-03-04 17:00", Embed::After},
    {"to do list", "do list", "", Embed::After},
    {"Wrap up @5pm till", "Wrap up till", "due=2025-03-04 17:00"},
    {"! Fix", "Fix", "!high"},
    {"!M #a #A #b Tidy", "Tidy", "!medium #a #b"},
    {"!low !H Swap", "Swap", "!high"},
    {"@@\"Deep Work\" Plan", "Plan", "@@Deep Work"},
    {"@@ \u201CDeep Work\u201D Plan", "Plan", "@@Deep Work"},
    {"@@work Plan", "Plan", "@@work"},
    {"Plan @@\"Deep Work\"", "Plan", "@@Deep Work"},
    {"Buy milk", "Buy milk", ""},
    {"Call@3pm now", "Call@3pm now", ""},
    {"Buy milk #café", "Buy milk", "?tag=Tag: café…", Embed::None},
    {"!urgent Fix", "", "?priority=Priority…", Embed::None},
    {"!!x Fix", "", "?critical=Critical…", Embed::None},
    {"Plan @@work", "Plan", "?category=Category: work…", Embed::None},
    {"@@work\tPlan", "", "?category=Category: work…", Embed::None},
    {"Plan @@\"Deep Wo", "Plan", "?category=Category: Deep Wo…", Embed::None},
    {"Plan @@", "Plan", "?category=Category…", Embed::None},
    {"Email @", "Email", "?due=Time…", Embed::None},
    {"Lunch @noon", "Lunch", "?due=Due: noon…", Embed::None},
    {"Lunch % side", "Lunch", "?block=Block:  side…", Embed::None},
    {"Lunch #", "Lunch", "?tag=Tag…", Embed::None},
    {"Notes\n#not-a-tag @tomorrow", "Notes\n#not-a-tag @tomorrow", "", Embed::None},
    {"  \n  !high Fix\r\nsecond line", "Fix\r\nsecond line", "!high", Embed::None},
    {"", "", "", Embed::None},
};

// From Tuesday 4 March, a date alone means 23:59. "@3/1" rolls to 2026 while "@3/4" stays today. A
// space after the date leaves "3:00pm" in the title. Later tokens are combined, with the last date
// winning, and a range ending before its start moves to the next day. A bare "!" means high, and
// the last priority wins. Tags repeated in another case are kept once. A marker must start a word,
// and only the first non-blank line is read for markers.
TEST_F(ComposerGrammarTest, ReadsEachLineAloneAndAmongOtherWords) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.line);
    const ParsedLine alone = parse(row.line);
    EXPECT_EQ(alone.title, row.title);
    EXPECT_EQ(describe(alone), row.fields);
    if (row.embed == Embed::None) continue;
    const bool before = row.embed == Embed::Both;
    // Rows marked After stay first because a leading "to" or "until" is read as a range word only
    // there, while "till" at the end stays in the title. The expected title joins the non-empty
    // parts with single spaces.
    const std::string line = (before ? "Lead " : "") + std::string(row.line) + " trail";
    std::string title = before ? "Lead" : "";
    for (const std::string& part : {std::string(row.title), std::string("trail")})
      if (!part.empty()) title += (title.empty() ? "" : " ") + part;
    SCOPED_TRACE(line);
    const ParsedLine embedded = parse(line);
    EXPECT_EQ(embedded.title, title);
    EXPECT_EQ(describe(embedded), row.fields);
  }
}

// Hints follow the tokens in order, with due and end summaries last. A leading "to" makes the next
// time the range end. The summary texts come from the locale's medium date-time, so the expected
// strings are built the same way.
TEST_F(ComposerGrammarTest, HintsCarryTheLabelsShownToTheUser) {
  const auto summary = [&](int y, int mo, int d, int h, int mi) {
    return locale.mediumDateTime(time::atTime({y, mo, d}, h, mi));
  };
  EXPECT_EQ(parse("!high @tomorrow Call").hints,
            (std::vector<Hint>{{"priority", "Priority: high", false},
                               {"due", "Date: Wed 5 Mar", false},
                               {"due-summary", "Due: " + summary(2025, 3, 5, 23, 59), false}}));
  EXPECT_EQ(parse("to @9am ! !! %Home @@x #t").hints,
            (std::vector<Hint>{{"range", "Range end…", false},
                               {"due", "End Time: 9:00 AM", false},
                               {"priority", "High priority", false},
                               {"critical", "Critical", false},
                               {"block", "Block: Home", false},
                               {"category", "Category: x", false},
                               {"tag", "Tag: t", false},
                               {"end-summary", "End: " + summary(2025, 3, 4, 9, 0), false}}));
  // In a range followed by a full date-time, the first hint names the start time. A full date-time
  // alone is labelled "At:".
  EXPECT_EQ(parse("@9am-10am @2025-03-10T08:05").hints[0].label, "Time: 9:00 AM");
  EXPECT_EQ(parse("@9am-10am").hints[1].label, "End Time: 10:00 AM");
  EXPECT_EQ(parse("@2025-03-10T08:05").hints[0].label, "At: " + summary(2025, 3, 10, 8, 5));
}

// kMaxComposerSteps words come first, each taking one step. One word fewer leaves room for the
// date token as the last step. One more makes the token step 201: it and the rest become a partial
// due hint. A quoted category at that point is still read. Plain words after the cap join the
// title verbatim, double space included, with no hints.
TEST_F(ComposerGrammarTest, StopsReadingTokensAfterTwoHundredSteps) {
  std::string words;
  for (int i = 0; i < kMaxComposerSteps; ++i) words += "w ";
  // Drops the trailing space that the loop leaves after the last word.
  std::string expectedTitle = words.substr(0, words.size() - 1);

  const ParsedLine read = parse(words.substr(2) + "@tomorrow x");  // 199 words, then the token
  EXPECT_EQ(describe(read), "due=2025-03-05 23:59");

  const ParsedLine cut = parse(words + "@tomorrow x");  // the token would be step 201
  EXPECT_EQ(cut.title, expectedTitle);
  EXPECT_EQ(describe(cut), "?due=Due: tomorrow x…");

  const ParsedLine category = parse(words + "@@\"Deep Work\" x");
  EXPECT_EQ(describe(category), "@@Deep Work");
  EXPECT_FALSE(category.hasPartialHint());

  const ParsedLine titleRest = parse(words + "more  words @tomorrow");
  EXPECT_EQ(titleRest.title, expectedTitle + " more  words @tomorrow");
  EXPECT_TRUE(titleRest.hints.empty());
}

}  // namespace
}  // namespace morrowly::composer
