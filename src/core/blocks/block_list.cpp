/*
 * Reads and changes the user's blocks through the settings store. Each call lists the repaired
 * blocks from `blockConfigs`, works on that copy and, for writes, stores the whole list again with
 * setBlockConfigs. Name arguments go through normalizeBlockName first, and an unusable name
 * returns early.
 */
#include "core/blocks/block_list.h"

#include "core/blocks/record_fields.h"
#include "core/blocks/record_list.h"

namespace morrowly::blocks {

using nlohmann::json;

std::vector<BlockConfig> listBlocks(const state::SettingsStore& settings) {
  return normalizeBlockConfigs(settings.state().value("blockConfigs", json::array()));
}

void saveBlocks(state::SettingsStore& settings, const json& looseList) {
  settings.setBlockConfigs(recordsToJson(normalizeBlockConfigs(looseList)));
}

void upsertBlock(state::SettingsStore& settings, const json& looseBlock) {
  auto block = normalizeBlockConfig(looseBlock);
  // A value that does not normalise returns before the store is read or written.
  if (!block) return;
  auto blocks = listBlocks(settings);
  replaceByName(blocks, std::move(*block));
  settings.setBlockConfigs(recordsToJson(blocks));
}

void removeBlock(state::SettingsStore& settings, const json& name) {
  const auto normalized = normalizeBlockName(name);
  if (!normalized) return;
  auto blocks = listBlocks(settings);
  // The repaired list is written back even when no block has the name, so loose stored data is
  // replaced by its clean form.
  eraseByName(blocks, *normalized);
  settings.setBlockConfigs(recordsToJson(blocks));
}

std::optional<BlockConfig> lookupBlock(const state::SettingsStore& settings, const json& name) {
  const auto normalized = normalizeBlockName(name);
  // An unusable name gives nothing and never reaches the list.
  if (!normalized) return std::nullopt;
  return findByName(listBlocks(settings), *normalized);
}

std::optional<std::string> blockAtMinute(const state::SettingsStore& settings, double minute) {
  for (auto& block : listBlocks(settings)) {
    if (blockContainsMinute(minute, block)) return block.name;
  }
  return std::nullopt;
}

}  // namespace morrowly::blocks
