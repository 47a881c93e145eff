/*
 * Tests the line layer of the ICS reader. IcsLineReader splits text at CRLF, CR or LF and joins
 * folded continuation lines. splitContentLine cuts one unfolded line into name, parameters and
 * value, and quoted parameter values may hold ":" and ";". paramValue finds one parameter by name
 * regardless of case. Raw text goes through the reader via linesOf, and each layer is checked with
 * a table of cases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/calendar/ics_lines.h"

namespace morrowly::calendar {
namespace {

// Drains the reader: next() gives an empty optional once the text is used up, so every logical
// line is collected in order and an empty text gives an empty vector.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> out;
  IcsLineReader reader(text);
  while (const auto line = reader.next()) out.emplace_back(*line);
  return out;
}

// Each kind of line end closes one line, and a blank line between two ends stays as an empty line,
// but a final line end adds nothing. A line starting with a space or tab continues the previous
// one with only that first blank dropped, so "  c" appends " c". Folds that add nothing leave "A:"
// unchanged.
TEST(IcsLineReader, SplitsAtEveryLineEndAndUnfolds) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"A\r\nB\rC\nD", {"A", "B", "C", "D"}},
      {"A\r\n\r\nB\r\n", {"A", "", "B"}},
      {"SUMMARY:Long ti\r\n tle\r\nX:1", {"SUMMARY:Long title", "X:1"}},
      {"A:1\n\tb\n  c\n", {"A:1b c"}},
      {"A:1\r b\rC", {"A:1b", "C"}},
      // Only the first blank marks the fold; a fold at the very start stays a line.
      {" lead\nA:1", {" lead", "A:1"}},
      {"A:\r\n \r\n \r\nB:", {"A:", "B:"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(linesOf(c.text), c.lines) << c.text;
}

TEST(IcsLineReader, ReportsHowFarItRead) {
  IcsLineReader reader("A:1\r\n b\r\nC:2");
  reader.next();
  // "A:1\r\n b\r\n" is 3+2+2+2 = 9 characters, so the line end after the fold counts as read
  // before the first line is returned.
  EXPECT_EQ(reader.position(), 9u);
  reader.next();
  // The last line has no line end, so the position reaches the full 12-character length.
  EXPECT_EQ(reader.position(), 12u);
}

TEST(SplitContentLine, CutsNameParametersAndValue) {
  struct Case {
    std::string line;
    std::string name, params, value;
  };
  // The third case keeps the ":" and ";" inside a quoted value within the parameters and leaves
  // every later colon in the value.
  const std::vector<Case> cases = {
      {"SUMMARY:Hello: world", "SUMMARY", "", "Hello: world"},
      {"DTSTART;TZID=Europe/Paris:20250304T090000", "DTSTART", "TZID=Europe/Paris", "20250304T090000"},
      {R"(X;A="b:c;d";E=f:value:with:colons)", "X", R"(A="b:c;d";E=f)", "value:with:colons"},
      // An unclosed quote gives up on quoting: the first ":" ends the parameters.
      {R"(X;A="open:rest)", "X", R"(A="open)", "rest"},
      {"EMPTY:", "EMPTY", "", ""},
  };
  for (const auto& c : cases) {
    const auto line = splitContentLine(c.line);
    ASSERT_TRUE(line) << c.line;
    EXPECT_EQ(line->name, c.name) << c.line;
    EXPECT_EQ(line->params, c.params) << c.line;
    EXPECT_EQ(line->value, c.value) << c.line;
  }
  // Each of these gives an empty optional: no colon at all, an empty name before ":" or ";", and
  // an empty line.
  for (const char* bad : {"NO COLON", ":starts with colon", ";A=b:c", ""}) EXPECT_FALSE(splitContentLine(bad)) << bad;
}

TEST(ParamValue, FindsNamedParameterWithoutRegardToCase) {
  const std::string_view params = R"(VALUE=DATE-TIME;tzid="New York; Office:3";X=1)";
  // The lowercase tzid is still matched, and its quoted value comes back whole, quotes removed,
  // despite the ";" and ":" inside.
  EXPECT_EQ(paramValue(params, "TZID"), "New York; Office:3");
  EXPECT_EQ(paramValue(params, "VALUE"), "DATE-TIME");
  EXPECT_EQ(paramValue(params, "X"), "1");
  EXPECT_FALSE(paramValue(params, "LANGUAGE"));
  EXPECT_FALSE(paramValue("", "TZID"));
}

}  // namespace
}  // namespace morrowly::calendar
