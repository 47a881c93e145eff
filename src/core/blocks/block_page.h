#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/settings_store.h"

namespace morrowly::blocks {

// A task as the blocks page reads it; the caller lists the task store's tasks in order.
struct BlockTask {
  std::string id;
  std::string title;
  std::optional<std::string> block;
  bool done = false;
};

// Whether a task's block names the block: trimmed, without regard to case.
bool carriesBlock(std::string_view taskBlock, std::string_view name);

// The blocks page at a minute of the day, every text made:
//  {minute, activeBlock, dial (null without blocks), legend, cards, empty (null when there
//   are cards)}
// `names` are the block name choices: configured names and the tasks' names, sorted.
nlohmann::json blockPageView(const state::SettingsStore& settings, const std::vector<std::string>& names,
                             const std::vector<BlockTask>& tasks, int minute);

// The block editor as it opens: for a new block (no name), or for the card of `name`.
//  {mode, title, editedName, name, nameEditable, start, end, color, icon, saveText, showDelete}
nlohmann::json blockEditorView(const state::SettingsStore& settings, const std::optional<std::string>& name);

// Stores the editor's form {mode, editedName, name, start, end, color, icon} as a block at
// the end of the list. False, and nothing stored, for a blank name or a time that is not
// HH:MM; a colour that is not "#rrggbb" is left out, so the page derives one.
bool saveFromEditor(state::SettingsStore& settings, const nlohmann::json& form);

// Removes the block of the name and takes the name off every task that carries it, through
// `clearBlock` (the task's id). False, and nothing changed, for a blank name.
bool deleteFromEditor(state::SettingsStore& settings, std::string_view name, const std::vector<BlockTask>& tasks,
                      const std::function<void(const std::string& taskId)>& clearBlock);

}  // namespace morrowly::blocks
