/*
 * Tests the block list kept in the settings store under blockConfigs: reading repairs a loose
 * stored array but does not write it back, while saveBlocks, upsertBlock and removeBlock store the
 * repaired list. The fixture builds fake services and a settings store over them. It also reads
 * the raw stored array straight from fake storage, so tests can compare what was written with what
 * listBlocks returns. Names match without regard to case or surrounding spacing. blockAtMinute
 * gives the first record in list order that covers the minute, so record order decides overlaps.
 */
#include <gtest/gtest.h>

#include "core/blocks/block_list.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::blocks;

namespace {

// Builds a minimal block record in the stored JSON shape, with no colour or icon.
json block(const std::string& name, int start, int end) {
  return {{"name", name}, {"startMinutes", start}, {"endMinutes", end}};
}

// Keeps only the names, in list order, so assertions can check which records survived and in what
// order.
std::vector<std::string> names(const std::vector<BlockConfig>& blocks) {
  std::vector<std::string> out;
  for (const auto& b : blocks) out.push_back(b.name);
  return out;
}

class BlockList : public ::testing::Test {
 protected:
  // Parses the settings item from fake storage and returns state.blockConfigs, or null JSON when
  // nothing has been stored; this is what was written, unlike listBlocks, which gives the repaired
  // view.
  json storedBlocks() {
    const auto text = fake.storage.getItem("morrowly-settings");
    return text ? json::parse(*text)["state"]["blockConfigs"] : json();
  }

  fakes::FakeServices fake;
  Services services = fake.services();
  state::SettingsStore settings{services, false};
};

}  // namespace

TEST_F(BlockList, ReadingRepairsWithoutRewritingTheStoredArray) {
  // Only Work survives listing: the test expects the later second spelling of Work, the non-object
  // entry and the blank name all to be dropped.
  const json loose = json::array({block("Work", 540, 1020), block("work", 0, 60), "junk", block(" ", 0, 1)});
  settings.setBlockConfigs(loose);
  EXPECT_EQ(names(listBlocks(settings)), std::vector<std::string>{"Work"});
  // Listing leaves the stored array untouched, loose entries included.
  EXPECT_EQ(storedBlocks(), loose);
  // Lookup trims and folds case, so " WORK " finds the record that starts at minute 540.
  EXPECT_EQ(lookupBlock(settings, " WORK ")->startMinutes, 540);
  EXPECT_FALSE(lookupBlock(settings, "Gym"));
  // A non-string name finds nothing instead of failing.
  EXPECT_FALSE(lookupBlock(settings, 3));

  // A stored object where an array is expected lists as empty.
  settings.setBlockConfigs({{"not", "an array"}});
  EXPECT_TRUE(listBlocks(settings).empty());
}

TEST_F(BlockList, AnEditedBlockMovesToTheEndAndSoLosesOverlaps) {
  // Work and Morning overlap from 540 to 720, so minute 600 goes to whichever comes first in the
  // list.
  saveBlocks(settings, json::array({block("Work", 540, 1020), block("Morning", 360, 720)}));
  EXPECT_EQ(blockAtMinute(settings, 600), "Work");
  EXPECT_EQ(blockAtMinute(settings, 400), "Morning");
  EXPECT_FALSE(blockAtMinute(settings, 1200));  // a gap has no block

  // Upserting under another spelling replaces Work and puts it last, so Morning now wins at 600;
  // 1050 lies only in the new range of 540 to 1080.
  upsertBlock(settings, block("work", 540, 1080));
  EXPECT_EQ(names(listBlocks(settings)), (std::vector<std::string>{"Morning", "work"}));
  EXPECT_EQ(blockAtMinute(settings, 600), "Morning");
  EXPECT_EQ(blockAtMinute(settings, 1050), "work");
  // The stored array is the clean list, new spelling last.
  EXPECT_EQ(storedBlocks(), json::array({block("Morning", 360, 720), block("work", 540, 1080)}));
}

TEST_F(BlockList, UpsertReplacesTheWholeRecord) {
  // The first record carries a colour; the second upsert omits it, and the stored result shows
  // that no colour is left over.
  upsertBlock(settings, {{"name", "Morning"}, {"startMinutes", 360}, {"endMinutes", 720}, {"color", "#ee6c2b"}});
  upsertBlock(settings, block("morning", 420, 660));
  EXPECT_EQ(storedBlocks(), json::array({block("morning", 420, 660)}));
}

TEST_F(BlockList, UnusableArgumentsChangeNothing) {
  saveBlocks(settings, json::array({block("Morning", 360, 720)}));
  // The revision is read first so the test can show that none of the following calls wrote
  // anything.
  const auto revision = settings.revision();
  // The test treats all four calls as unusable: an end of 1440, a bare string as the record, a
  // blank name and a null name.
  upsertBlock(settings, block("Evening", 1080, 1440));
  upsertBlock(settings, "Evening");
  removeBlock(settings, "  ");
  removeBlock(settings, nullptr);
  EXPECT_EQ(settings.revision(), revision);
  EXPECT_EQ(storedBlocks(), json::array({block("Morning", 360, 720)}));
}

TEST_F(BlockList, RemoveMatchesTheNameWithoutRegardToCaseOrSpacing) {
  // Late Night wraps past midnight, from 1320 to 120.
  saveBlocks(settings, json::array({block("Late Night", 1320, 120), block("Morning", 360, 720)}));
  // The tab and the case still match the stored single-spaced name.
  removeBlock(settings, " late\tnight ");
  EXPECT_EQ(names(listBlocks(settings)), std::vector<std::string>{"Morning"});
  // Minute 1380 lay only inside Late Night, so once it is removed no block covers it.
  EXPECT_FALSE(blockAtMinute(settings, 1380));
}

TEST_F(BlockList, NoBlocksMeansNoBlockAtAnyMinute) {
  // With nothing stored, every sampled minute gives no block.
  for (double minute : {0.0, 720.0, 1439.0}) EXPECT_FALSE(blockAtMinute(settings, minute));
  // A block whose start equals its end covers the whole day.
  saveBlocks(settings, json::array({block("Always", 480, 480)}));
  for (double minute : {0.0, 720.0, 1439.0}) EXPECT_EQ(blockAtMinute(settings, minute), "Always");
}
