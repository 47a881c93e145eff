/*
 * Checks the composer's preview of a typed line: the one-sentence summary of what the line would
 * add, and the chips that show each recognised hint. Both helpers parse the line with the
 * fixture's environment first, so the summary and the chips come from the same parsed result.
 */
#include "core/composer/composer_preview.h"

#include <gtest/gtest.h>

#include "composer_fixture.h"

namespace morrowly::composer {
namespace {

class ComposerPreviewTest : public testing::ComposerTest {
 protected:
  // Gives an empty optional when the line yields nothing to summarise, as the empty row and the
  // "!urgent" row expect.
  std::optional<std::string> summary(std::string_view line) const {
    return summarySentence(parseComposerLine(line, env()), env());
  }
  std::vector<Chip> chips(std::string_view line) const { return composerChips(parseComposerLine(line, env())); }
};

TEST_F(ComposerPreviewTest, SummarySentenceNamesWhatTheLineSays) {
  // Clauses come out in a fixed order (due, block, category, tags, priority) whatever order they
  // were typed in, and "!!" reads as critical. A line with hints but no title still gets a
  // sentence that starts at "due", as "@3/7 !l" shows.
  const std::pair<const char*, std::optional<std::string>> rows[] = {
      {"!high @tomorrow Call the dentist", "Add \"Call the dentist\", due Tomorrow, marked high priority."},
      {"%work @@eng #bug #ui !! @today Fix",
       "Add \"Fix\", due Today, in \"Work\", filed under \"eng\", tagged #bug, #ui, marked critical."},
      {"@3/7 !l", "due Fri, 7 Mar, marked low priority."},
      {"", std::nullopt},
      {"!urgent", std::nullopt},
  };
  for (const auto& [line, expected] : rows) EXPECT_EQ(summary(line), expected) << line;
}

TEST_F(ComposerPreviewTest, ChipsShowTheHintsWithoutTheirLabelPrefixes) {
  // The third chip field is true only for the chips here that are still unfinished: the whole "to
  // …" range text and a bare "#".
  EXPECT_EQ(chips("to @9am-10am Call"), (std::vector<Chip>{{"due", "Due: 9am-10am Call…", true}}))
      << "in range mode a range word is not read";
  // The range after "@" becomes two due chips. "!" and "!!" give separate priority and critical
  // chips. The quoted category keeps its quotes. The ISO point in time that follows a range is
  // labelled "End At" with the locale's medium date-time.
  EXPECT_EQ(chips("@9am-10am %Home @@\"Deep Work\" #x ! !! @2025-03-09T10:00 Plan"),
            (std::vector<Chip>{{"due", "9:00 AM", false},
                               {"due", "10:00 AM", false},
                               {"block", "Home", false},
                               {"category", "\"Deep Work\"", false},
                               {"tag", "#x", false},
                               {"priority", "High priority", false},
                               {"critical", "Critical", false},
                               {"due", "End At: " + locale.mediumDateTime(time::atTime({2025, 3, 9}, 10, 0)), false}}));
  // "@tomorrow" resolves to Wed 5 Mar because the fixture's day is 4 March. A lone "#" yields the
  // placeholder chip "Tag…".
  EXPECT_EQ(chips("Call @tomorrow #"), (std::vector<Chip>{{"due", "Wed 5 Mar", false}, {"tag", "Tag…", true}}));
}

}  // namespace
}  // namespace morrowly::composer
