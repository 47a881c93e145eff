#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/blocks/block_list.h"
#include "core/blocks/current_block.h"
#include "core/blocks/minute_of_day.h"
#include "core/blocks/record_fields.h"
#include "core/tasks/block_names.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace blocks;

json currentBlockJson(CurrentBlockClock& clock) {
  return {{"name", answer(clock.currentBlock())}, {"minute", clock.minute()}};
}

CurrentBlockClock::WatchId readWatchId(const Arg& arg) {
  if (!arg.value.is_number_unsigned()) arg.fail("must be an id from blocks.watchCurrentBlock");
  return arg.value.get<CurrentBlockClock::WatchId>();
}

void addRecords(MethodTable& t) {
  // Every change answers with the new list, so the face needs no second round trip.
  const StoreMethods<state::SettingsStore> change{t, "blocks.", &App::settings,
                                                  [](const state::SettingsStore& s) { return answer(listBlocks(s)); }};
  t.add("blocks.listBlocks", [](Call& c) { return listBlocks(c.app.settings()); });
  change("saveBlocks", takes(in::array("block records")), saveBlocks);
  change("upsertBlock", takes(in::object("block record")), upsertBlock);
  change("removeBlock", takes(in::name("name")), removeBlock);
  t.add("blocks.lookupBlock", takes(in::name("name")),
        [](Call& c, const json& name) { return lookupBlock(c.app.settings(), name); });
  t.add("blocks.blockAtMinute", takes(in::number("minute")),
        [](Call& c, double minute) { return blockAtMinute(c.app.settings(), minute); });
  t.add("blocks.blockContainsMinute", takes(in::number("minute"), in::blockRecord("block record")),
        blockContainsMinute);
  t.add("blocks.blockNameSuggestions", [] { return blockNameSuggestions; });

  t.add("blocks.normalizeBlockConfig", takes(in::any("value")), normalizeBlockConfig);
  t.add("blocks.normalizeBlockName", takes(in::any("value")), normalizeBlockName);
  t.add("blocks.normalizeMinuteOfDay", takes(in::any("value")), normalizeMinuteOfDay);
  t.add("blocks.normalizeHexColor", takes(in::any("value")), normalizeHexColor);
  t.add("blocks.normalizeIcon", takes(in::any("value")), normalizeIcon);
  t.add("blocks.formatBlockTime", takes(in::number("minute")), formatBlockTime);
  t.add("blocks.parseBlockTime", takes(in::text("time text")), parseBlockTime);
}

void addTaskNames(MethodTable& t) {
  t.add("blocks.taskBlockNames", [](Call& c) { return tasks::taskBlockNames(c.app.tasks().tasks(), c.here.locale); });
  t.add("blocks.blockNameChoices",
        [](Call& c) { return tasks::blockNameChoices(c.app.settings(), c.app.tasks().tasks(), c.here.locale); });
  t.add("blocks.taskInBlock", takes(in::taskId("task id"), in::optional(in::text("block name"))), tasks::taskInBlock);
}

// The current block: a view watches while it is shown and hears "current-block-changed".
void addCurrentBlock(MethodTable& t) {
  t.add("blocks.currentMinuteOfDay", [](Call& c) { return currentMinuteOfDay(c.app.services().clock, c.here.zone); });
  t.add("blocks.currentBlock", [](Call& c) { return currentBlockJson(c.app.currentBlock()); });
  t.add("blocks.watchCurrentBlock", [](Call& c) {
    const auto id = c.app.currentBlock().watch();
    json out = currentBlockJson(c.app.currentBlock());
    out["watchId"] = id;
    return out;
  });
  t.add("blocks.unwatchCurrentBlock", takes(in::custom<readWatchId>("watch id", kind::number)),
        [](Call& c, CurrentBlockClock::WatchId id) { c.app.currentBlock().unwatch(id); });
}

}  // namespace

void addBlocksMethods(MethodTable& t) {
  addRecords(t);
  addTaskNames(t);
  addCurrentBlock(t);
}

}  // namespace morrowly::bridge
