/*
 * Builds the JSON for the blocks page and the block editor, and turns the editor's form back into
 * a stored block. Each view reads the repaired block list from the settings store and matches
 * cards, tasks and the active block against it by case-folded name. The dial, the legend and the
 * palette colours all follow that list order. tasksOf returns pointers into the caller's task
 * vector, so that vector must live as long as they are used. Saving goes through
 * normalizeBlockConfig and upsertBlock; deleting goes through removeBlock and then the caller's
 * clearBlock callback.
 */
#include "core/blocks/block_page.h"

#include "core/base/loose_json.h"
#include "core/blocks/block_dial.h"
#include "core/blocks/block_list.h"
#include "core/blocks/minute_of_day.h"
#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

using nlohmann::json;

namespace {

// A card for a name without a stored block shows, and the editor proposes, this range.
constexpr int kDefaultStart = 8 * 60;
constexpr int kDefaultEnd = 12 * 60;
// At most this many open task titles go into a card's description.
constexpr std::size_t kDescribedTasks = 3;

// Pointers into `tasks`, in its order; tasks without a block are skipped before the name
// comparison.
std::vector<const BlockTask*> tasksOf(const std::vector<BlockTask>& tasks, std::string_view name) {
  std::vector<const BlockTask*> carried;
  for (const auto& task : tasks) {
    if (task.block && carriesBlock(*task.block, name)) carried.push_back(&task);
  }
  return carried;
}

// Singular only for exactly one: 0 gives "0 tasks" and 1 gives "1 task".
std::string countText(std::size_t count) { return std::to_string(count) + (count == 1 ? " task" : " tasks"); }

// The titles of the first open tasks; none for no tasks at all.
json description(const std::vector<const BlockTask*>& carried) {
  if (carried.empty()) return nullptr;
  std::string text;
  std::size_t described = 0;
  for (const BlockTask* task : carried) {
    // Done tasks are skipped without being counted. With A done and B, C, D and E open, the text
    // is "B • C • D", because the break comes only once three open titles are in.
    if (task->done) continue;
    if (described == kDescribedTasks) break;
    text += (described++ == 0 ? "" : " • ") + task->title;
  }
  // Tasks carry the block but none of them is open.
  return described == 0 ? "All tasks in this block are complete." : text;
}

// The index of the listed block of the name, whatever its case.
std::optional<std::size_t> positionOf(const std::vector<BlockConfig>& blocks, std::string_view name) {
  // Both sides are folded, so "Morning" finds a listed "morning"; if two names fold alike, the
  // first listed wins.
  const std::string folded = text::foldName(name);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (text::foldName(blocks[i].name) == folded) return i;
  }
  return std::nullopt;
}

// The day parts whose cards carry a gradient of their own.
json tintOf(std::string_view name) {
  // Only these two folded names get a tint; every other name gives null.
  const std::string folded = text::foldName(name);
  if (folded == "early morning") return "early-morning";
  if (folded == "afternoon") return "afternoon";
  return nullptr;
}

json cardJson(const std::string& name, const BlockConfig* record, const std::vector<BlockTask>& tasks) {
  const auto carried = tasksOf(tasks, name);
  // A name without a record has no colour or icon of its own on the card, and unlike the legend
  // the card derives no palette colour.
  const std::optional<std::string> color = record ? record->color : std::nullopt;
  const std::optional<std::string> icon = record ? record->icon : std::nullopt;
  const std::string start = formatBlockTime(record ? record->startMinutes : kDefaultStart);
  const std::string end = formatBlockTime(record ? record->endMinutes : kDefaultEnd);
  // The badge shows only when the stored record has a colour or an icon.
  return {{"name", name},
          {"hasRecord", record != nullptr},
          {"color", nullable(color)},
          {"icon", nullable(icon)},
          {"badge", color || icon},
          {"tint", tintOf(name)},
          {"taskCount", carried.size()},
          {"countText", countText(carried.size())},
          {"description", description(carried)},
          {"startText", start},
          {"endText", end},
          {"rangeText", start + " - " + end}};
}

json legendJson(const std::vector<BlockConfig>& blocks, const std::vector<BlockTask>& tasks,
                const std::optional<std::string>& active) {
  json legend = json::array();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    // Uses the same trimmed, case-folded match as the cards, so a task spelled in another case
    // counts here too.
    const std::size_t count = tasksOf(tasks, blocks[i].name).size();
    // `active` comes from blockAtMinute over the same listing, so comparing exact spellings finds
    // the block it chose. A zero count gives null rather than "0".
    legend.push_back({{"name", blocks[i].name},
                      {"color", blockColor(blocks[i], i)},
                      {"icon", nullable(blocks[i].icon)},
                      {"countText", count == 0 ? json(nullptr) : json(std::to_string(count))},
                      {"active", active == blocks[i].name}});
  }
  return legend;
}

json emptyJson() {
  std::string names;
  // The names are joined with ", ", with no separator before the first.
  for (const auto& name : blockNameSuggestions) names += (names.empty() ? "" : ", ") + name;
  return {{"title", "No blocks yet"},
          {"text", "Create your own block with custom timing to start segmenting your day."},
          {"suggestions", "Suggested names: " + names + "."}};
}

std::string textMember(const json& form, const char* key) {
  const auto it = form.find(key);
  // A missing or non-string member reads as empty, which later fails the name or time checks.
  return it != form.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool carriesBlock(std::string_view taskBlock, std::string_view name) {
  // Only the task's side is trimmed; `name` is compared as given.
  return text::foldName(text::trimmedView(taskBlock)) == text::foldName(name);
}

json blockPageView(const state::SettingsStore& settings, const std::vector<std::string>& names,
                   const std::vector<BlockTask>& tasks, int minute) {
  const auto blocks = listBlocks(settings);
  // Reads the store a second time; the first listed block that holds the minute becomes the active
  // one that the dial and the legend mark.
  const auto active = blockAtMinute(settings, minute);
  json cards = json::array();
  // Cards follow `names`, not the list, and a name with no stored block still gets a card with the
  // 08:00–12:00 default range.
  for (const auto& name : names) {
    const auto position = positionOf(blocks, name);
    cards.push_back(cardJson(name, position ? &blocks[*position] : nullptr, tasks));
  }
  // The empty state depends only on `names`, while the dial is null only when no block is stored.
  const bool noCards = cards.empty();
  return {{"minute", minute},
          {"activeBlock", nullable(active)},
          {"dial", blocks.empty() ? json(nullptr) : dialView(blocks, minute, active)},
          {"legend", legendJson(blocks, tasks, active)},
          {"cards", std::move(cards)},
          {"empty", noCards ? emptyJson() : json(nullptr)}};
}

json blockEditorView(const state::SettingsStore& settings, const std::optional<std::string>& name) {
  const auto blocks = listBlocks(settings);
  if (!name) {
    // The colour of the place the new block will take at the end of the list.
    return {{"mode", "create"},
            {"title", "Create Block"},
            {"editedName", nullptr},
            {"name", ""},
            {"nameEditable", true},
            {"start", formatBlockTime(kDefaultStart)},
            {"end", formatBlockTime(kDefaultEnd)},
            {"color", paletteColor(blocks.size())},
            {"icon", ""},
            {"saveText", "Create block"},
            {"showDelete", false}};
  }
  const auto position = positionOf(blocks, *name);
  const BlockConfig* record = position ? &blocks[*position] : nullptr;
  // A name only tasks carry gets the colour it would take once saved: last in the list.
  const std::string color = record ? blockColor(*record, *position)
                                   : namedBlockColor(*name).value_or(paletteColor(blocks.size()));
  return {{"mode", "edit"},
          {"title", "Edit Block Timing"},
          {"editedName", *name},
          {"name", *name},
          {"nameEditable", false},
          {"start", formatBlockTime(record ? record->startMinutes : kDefaultStart)},
          {"end", formatBlockTime(record ? record->endMinutes : kDefaultEnd)},
          {"color", color},
          {"icon", record && record->icon ? *record->icon : ""},
          {"saveText", "Save block"},
          {"showDelete", true}};
}

bool saveFromEditor(state::SettingsStore& settings, const json& form) {
  // In edit mode the name comes from `editedName`, so the editor cannot rename a block. Any other
  // mode, or none at all, is treated as create.
  const bool editing = textMember(form, "mode") == "edit";
  const std::string name = text::trimmed(textMember(form, editing ? "editedName" : "name"));
  const auto start = parseBlockTime(textMember(form, "start"));
  const auto end = parseBlockTime(textMember(form, "end"));
  // Both times must parse; a blank name or a time that does not parse returns false before the
  // store is touched.
  if (name.empty() || !start || !end) return false;
  json record = {{"name", name}, {"startMinutes", *start}, {"endMinutes", *end}};
  // A colour or icon that does not normalise is left out instead of failing the save.
  if (auto color = normalizeHexColor(textMember(form, "color"))) record["color"] = *color;
  if (auto icon = normalizeIcon(textMember(form, "icon"))) record["icon"] = *icon;
  // The record replaces the stored one whole, so whatever else it held is gone.
  const auto block = normalizeBlockConfig(record);
  if (!block) return false;
  // upsertBlock normalises the record again and replaces any block of the same name.
  upsertBlock(settings, toJson(*block));
  return true;
}

bool deleteFromEditor(state::SettingsStore& settings, std::string_view name, const std::vector<BlockTask>& tasks,
                      const std::function<void(const std::string& taskId)>& clearBlock) {
  const std::string trimmed = text::trimmed(name);
  if (trimmed.empty()) return false;
  // The block is removed first. Then clearBlock runs once for each task in `tasks` whose block
  // matches the trimmed, case-folded name, even when no block of that name was stored.
  removeBlock(settings, trimmed);
  for (const BlockTask* task : tasksOf(tasks, trimmed)) clearBlock(task->id);
  return true;
}

}  // namespace morrowly::blocks
