/*
 * Tests a clock that reports which stored time block holds the present minute, driven by a fake
 * clock and a fake scheduler. The fixture saves two blocks into settings, one of which wraps past
 * midnight, and moves both fakes forward together so the clock's scheduled checks fire as
 * simulated time passes. Watching starts one shared timer. The tests read announcements back from
 * the fake event log as "current-block-changed" events.
 */
#include <gtest/gtest.h>

#include "core/blocks/block_list.h"
#include "core/blocks/current_block.h"
#include "support/fakes.h"

using nlohmann::json;
using namespace morrowly;
using namespace morrowly::blocks;

namespace {

time::Instant at(int hour, int minute, int second = 0) {
  return time::Zone::local().toInstant(time::atTime({2026, 6, 10}, hour, minute, second), time::Choose::Earliest);
}

json block(const std::string& name, int start, int end) {
  return {{"name", name}, {"startMinutes", start}, {"endMinutes", end}};
}

class CurrentBlock : public ::testing::Test {
 protected:
  // Blocks are given in minutes after midnight. Morning is 360–720 (06:00 to 12:00). Late Night is
  // 1320–120, running from 22:00 across midnight to 02:00.
  CurrentBlock() { saveBlocks(settings, json::array({block("Morning", 360, 720), block("Late Night", 1320, 120)})); }

  // Clock and scheduler advance in lockstep one second at a time, so each fired timer sees a
  // matching clock time. A length that is not whole seconds rounds up: run(1500) advances 2000 ms.
  void run(std::int64_t ms) {
    for (std::int64_t done = 0; done < ms; done += 1000) {
      fake.clock.advance(1000);
      fake.scheduler.advance(1000);
    }
  }

  // Keeps every announced name in the order it was logged. An announcement of no block shows up as
  // a JSON null.
  std::vector<json> announced() {
    std::vector<json> names;
    for (const auto& [event, payload] : fake.events.events)
      if (event == "current-block-changed") names.push_back(payload["name"]);
    return names;
  }

  fakes::FakeServices fake;
  // Members initialise in declaration order, so services exist before the settings store and clock
  // that take them.
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  CurrentBlockClock clock{services, settings, time::Zone::local()};
};

}  // namespace

// At 11:59:50 the minute is 11*60+59 = 719, inside Morning's 360–720. The block is announced at
// once on watch, then as null once a check runs after 12:00. After unwatching, no timer remains
// pending.
TEST_F(CurrentBlock, TheBlockChangesWithin30SecondsOfTheBoundary) {
  fake.clock.set(at(11, 59, 50));
  const auto id = clock.watch();
  EXPECT_EQ(clock.currentBlock(), "Morning");
  EXPECT_EQ(clock.minute(), 719);
  run(10'000);  // 12:00:00 has come, but the clock has not looked yet
  EXPECT_EQ(clock.currentBlock(), "Morning");
  run(20'000);
  EXPECT_EQ(clock.currentBlock(), std::nullopt);
  EXPECT_EQ(announced(), (std::vector<json>{"Morning", nullptr}));

  clock.unwatch(id);
  EXPECT_EQ(fake.scheduler.pending(), 0u);
}

// Evening (1080–1410, 18:00–23:30) also covers 23:00 but does not displace Late Night. Removing
// "late night" in lower case still takes out "Late Night". Both edits are seen with no time
// advanced.
TEST_F(CurrentBlock, AnEditOfTheListIsSeenAtOnce) {
  fake.clock.set(at(23, 0));
  clock.watch();
  EXPECT_EQ(clock.currentBlock(), "Late Night");
  upsertBlock(settings, block("Evening", 1080, 1410));
  EXPECT_EQ(clock.currentBlock(), "Late Night");  // the earlier block still wins
  removeBlock(settings, "late night");
  EXPECT_EQ(clock.currentBlock(), "Evening");
  EXPECT_EQ(announced(), (std::vector<json>{"Late Night", "Evening"}));
}

// Unwatching the same id a second time leaves the other watcher's timer in place. At 02:00 the
// minute is 120, Late Night's end, which is not part of the block; 01:59 is.
TEST_F(CurrentBlock, ViewsShareOneTimerWhileAnyWatches) {
  fake.clock.set(at(1, 0));
  const auto first = clock.watch();
  const auto second = clock.watch();
  EXPECT_EQ(fake.scheduler.pending(), 1u);
  clock.unwatch(first);
  clock.unwatch(first);
  EXPECT_EQ(fake.scheduler.pending(), 1u);
  clock.unwatch(second);
  EXPECT_EQ(fake.scheduler.pending(), 0u);

  // Unwatched, the block is read from the clock at the moment of asking.
  fake.clock.set(at(2, 0));
  EXPECT_EQ(clock.currentBlock(), std::nullopt);
  fake.clock.set(at(1, 59));
  EXPECT_EQ(clock.currentBlock(), "Late Night");
}
