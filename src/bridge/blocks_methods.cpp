/*
 * Registers the blocks methods on the bridge table in four groups: block records kept in the
 * settings store, block names drawn from tasks, the app's current-block clock, and the blocks page
 * with its editor. Record changes are registered through StoreMethods over App::settings. The
 * current-block methods share one CurrentBlockClock: watchCurrentBlock hands out an id that
 * unwatchCurrentBlock must later get back. Deleting a block from the editor also clears that block
 * name from tasks through the task store.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/blocks/block_list.h"
#include "core/blocks/block_page.h"
#include "core/blocks/current_block.h"
#include "core/blocks/minute_of_day.h"
#include "core/blocks/record_fields.h"
#include "core/tasks/block_names.h"
#include "core/time/zone.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace blocks;

// Shared by currentBlock and watchCurrentBlock, so both answer the same name-and-minute shape.
json currentBlockJson(CurrentBlockClock& clock) {
  return {{"name", answer(clock.currentBlock())}, {"minute", clock.minute()}};
}

// Only a non-negative integer passes, because is_number_unsigned rejects negatives, fractions and
// text. So 3 is read, while -1 or 2.5 fails with this message.
CurrentBlockClock::WatchId readWatchId(const Arg& arg) {
  if (!arg.value.is_number_unsigned()) arg.fail("must be an id from blocks.watchCurrentBlock");
  return arg.value.get<CurrentBlockClock::WatchId>();
}

void addRecords(MethodTable& t) {
  // Every change answers with the new list, so the face needs no second round trip.
  const StoreMethods<state::SettingsStore> change{t, "blocks.", &App::settings,
                                                  [](const state::SettingsStore& s) { return answer(listBlocks(s)); }};
  t.add("blocks.listBlocks", [](Call& c) { return listBlocks(c.app.settings()); });
  // Each change is registered under the "blocks." prefix given above, so this one is called as
  // blocks.saveBlocks.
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

  // The normalize methods take any JSON value, so values of every type reach the core normaliser
  // without a type check by the parameter reader.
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
    // The id is added to the same name and minute that blocks.currentBlock answers. The page
    // passes it back to blocks.unwatchCurrentBlock.
    const auto id = c.app.currentBlock().watch();
    json out = currentBlockJson(c.app.currentBlock());
    out["watchId"] = id;
    return out;
  });
  t.add("blocks.unwatchCurrentBlock", takes(in::custom<readWatchId>("watch id", kind::number)),
        [](Call& c, CurrentBlockClock::WatchId id) { c.app.currentBlock().unwatch(id); });
}

// Copies each task's id, title, block and done flag into a BlockTask, in task order. The block is
// filled only when the task has one.
std::vector<BlockTask> blockTasks(const std::vector<tasks::Task>& all) {
  std::vector<BlockTask> out;
  out.reserve(all.size());
  for (const auto& task : all) {
    out.push_back({task.id, task.title, task.block ? std::optional(*task.block) : std::nullopt, task.done});
  }
  return out;
}

// Reads "edit" as true and "create" as false; any other text fails the parameter.
bool readEditorMode(const Arg& arg) {
  const auto& mode = arg.value.get_ref<const std::string&>();
  if (mode != "create" && mode != "edit") arg.fail(R"(must be "create" or "edit")");
  return mode == "edit";
}

// The blocks page and its editor: the page draws what these answer and sends the form back.
void addPage(MethodTable& t) {
  t.add("blocks.pageView", takes(in::optional(in::number("minute"))), [](Call& c, std::optional<double> minute) {
    // With no minute given, the page is drawn for the present minute of day in the caller's zone.
    // A given minute is passed through clampMinute first.
    const int m = minute ? clampMinute(*minute) : time::minuteOfDay(c.here.now, c.here.zone);
    const auto& all = c.app.tasks().tasks();
    return blockPageView(c.app.settings(), tasks::blockNameChoices(c.app.settings(), all, c.here.locale),
                         blockTasks(all), m);
  });
  t.add("blocks.editorView", takes(in::custom<readEditorMode>("mode", kind::text), in::optional(in::text("name"))),
        [](Call& c, bool editing, const std::optional<std::string>& name) {
          // In create mode any given name is dropped and not passed to the editor view.
          if (editing && !name) throw BadParams("argument 2 (name) must be given in edit mode");
          return blockEditorView(c.app.settings(), editing ? name : std::nullopt);
        });
  t.add("blocks.saveFromEditor", takes(in::object("editor form")), [](Call& c, const json& form) {
    return json{{"saved", saveFromEditor(c.app.settings(), form)}};
  });
  // The block goes, and its name leaves every task that carries it (imported ones keep it).
  t.add("blocks.deleteFromEditor", takes(in::text("name")), [](Call& c, const std::string& name) {
    auto& store = c.app.tasks();
    // The tasks are copied into BlockTask records first. The callback clears the block of each
    // task id that deleteFromEditor hands it, through the task store.
    const bool deleted = deleteFromEditor(c.app.settings(), name, blockTasks(store.tasks()),
                                          [&store](const std::string& id) { store.setTaskBlock(id, std::nullopt); });
    return json{{"deleted", deleted}};
  });
}

}  // namespace

void addBlocksMethods(MethodTable& t) {
  addRecords(t);
  addTaskNames(t);
  addCurrentBlock(t);
  addPage(t);
}

}  // namespace morrowly::bridge
