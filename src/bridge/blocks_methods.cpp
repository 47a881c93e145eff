#include "bridge/composer_env.h"
#include "bridge/method_table.h"
#include "core/tasks/block_names.h"
#include "core/blocks/block_list.h"
#include "core/blocks/current_block.h"
#include "core/blocks/minute_of_day.h"
#include "core/blocks/record_fields.h"

namespace morrowly::bridge {

namespace {

using nlohmann::json;
using namespace blocks;

json blocksJson(const std::vector<BlockConfig>& list) {
  json out = json::array();
  for (const auto& block : list) out.push_back(toJson(block));
  return out;
}

json currentBlockJson(CurrentBlockClock& clock) {
  return {{"name", orNull(clock.currentBlock())}, {"minute", clock.minute()}};
}

BlockConfig blockAt(const Params& p, std::size_t index) {
  const auto block = normalizeBlockConfig(p.object(index, "block record"));
  if (!block) throw BadParams("argument " + std::to_string(index + 1) + " (block record) needs a name, startMinutes and endMinutes");
  return *block;
}

}  // namespace

void addBlocksMethods(MethodTable& table) {
  // Every change answers with the new list, so the face needs no second round trip.
  const auto change = [&table](std::string name, auto apply) {
    table.add("blocks." + name, [apply](CallContext& c, const Params& p) {
      apply(c.app.settings(), p);
      return blocksJson(listBlocks(c.app.settings()));
    });
  };
  table.add("blocks.listBlocks", [](CallContext& c, const Params&) { return blocksJson(listBlocks(c.app.settings())); });
  change("saveBlocks", [](auto& s, const Params& p) { saveBlocks(s, p.array(0, "block records")); });
  change("upsertBlock", [](auto& s, const Params& p) { upsertBlock(s, p.required(0, "block record")); });
  change("removeBlock", [](auto& s, const Params& p) { removeBlock(s, p.required(0, "name")); });
  table.add("blocks.lookupBlock", [](CallContext& c, const Params& p) {
    const auto block = lookupBlock(c.app.settings(), p.required(0, "name"));
    return block ? toJson(*block) : json(nullptr);
  });
  table.add("blocks.blockAtMinute", [](CallContext& c, const Params& p) {
    return orNull(blockAtMinute(c.app.settings(), p.number(0, "minute")));
  });
  table.add("blocks.blockContainsMinute", [](CallContext&, const Params& p) {
    return blockContainsMinute(p.number(0, "minute"), blockAt(p, 1));
  });
  table.add("blocks.taskBlockNames", [](CallContext& c, const Params&) {
    return json(taskBlockNames(c.app.tasks().tasks(), userLocale()));
  });
  table.add("blocks.blockNameChoices", [](CallContext& c, const Params&) {
    return json(blockNameChoices(c.app.settings(), c.app.tasks().tasks(), userLocale()));
  });
  table.add("blocks.taskInBlock", [](CallContext& c, const Params& p) {
    const auto* task = c.app.tasks().findTask(p.string(0, "task id"));
    if (!task) throw BadParams("argument 1 (task id) names no task");
    return taskInBlock(*task, p.has(1) ? std::optional<std::string>(p.string(1, "block name")) : std::nullopt);
  });
  table.add("blocks.blockNameSuggestions", [](CallContext&, const Params&) { return json(blockNameSuggestions); });

  table.add("blocks.normalizeBlockConfig", [](CallContext&, const Params& p) {
    const auto block = normalizeBlockConfig(p.any(0));
    return block ? toJson(*block) : json(nullptr);
  });
  table.add("blocks.normalizeBlockName", [](CallContext&, const Params& p) { return orNull(normalizeBlockName(p.any(0))); });
  table.add("blocks.normalizeMinuteOfDay", [](CallContext&, const Params& p) { return orNull(normalizeMinuteOfDay(p.any(0))); });
  table.add("blocks.normalizeHexColor", [](CallContext&, const Params& p) { return orNull(normalizeHexColor(p.any(0))); });
  table.add("blocks.normalizeIcon", [](CallContext&, const Params& p) { return orNull(normalizeIcon(p.any(0))); });
  table.add("blocks.formatBlockTime", [](CallContext&, const Params& p) { return formatBlockTime(p.number(0, "minute")); });
  table.add("blocks.parseBlockTime", [](CallContext&, const Params& p) { return orNull(parseBlockTime(p.string(0, "time text"))); });

  // The current block: a view watches while it is shown and hears "current-block-changed".
  table.add("blocks.currentMinuteOfDay", [](CallContext& c, const Params&) {
    return currentMinuteOfDay(c.app.services().clock, time::Zone::local());
  });
  table.add("blocks.currentBlock", [](CallContext& c, const Params&) { return currentBlockJson(c.app.currentBlock()); });
  table.add("blocks.watchCurrentBlock", [](CallContext& c, const Params&) {
    const auto id = c.app.currentBlock().watch();
    json answer = currentBlockJson(c.app.currentBlock());
    answer["watchId"] = id;
    return answer;
  });
  table.add("blocks.unwatchCurrentBlock", [](CallContext& c, const Params& p) {
    const json& id = p.required(0, "watch id");
    if (!id.is_number_unsigned()) throw BadParams("argument 1 (watch id) must be an id from blocks.watchCurrentBlock");
    c.app.currentBlock().unwatch(id.get<CurrentBlockClock::WatchId>());
    return json(nullptr);
  });
}

}  // namespace morrowly::bridge
