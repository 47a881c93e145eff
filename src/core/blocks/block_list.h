#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/blocks/block_config.h"
#include "core/state/settings_store.h"

namespace morrowly::blocks {

// The user's blocks, kept in the settings store's `blockConfigs`. Every operation reads the
// store at the moment of the call; the stored array may hold loose data and is repaired on
// each read, never rewritten by reading. The order is that of creation and last edit, and
// decides which block wins where blocks overlap.

std::vector<BlockConfig> listBlocks(const state::SettingsStore& settings);

// Stores the repaired list in place of the old one.
void saveBlocks(state::SettingsStore& settings, const nlohmann::json& looseList);

// Replaces the block of the same name (whatever its case) and moves it to the end; a
// value that gives no block changes nothing.
void upsertBlock(state::SettingsStore& settings, const nlohmann::json& looseBlock);

// Tasks that carry the name keep it; the caller clears them when it wants to.
void removeBlock(state::SettingsStore& settings, const nlohmann::json& name);

std::optional<BlockConfig> lookupBlock(const state::SettingsStore& settings, const nlohmann::json& name);

// The first listed block holding the minute, so an earlier block wins an overlap.
std::optional<std::string> blockAtMinute(const state::SettingsStore& settings, double minute);

}  // namespace morrowly::blocks
