/*
 * Keeps the categories in the settings store's `categoryConfigs`. Each call reads and repairs the
 * list, and each change writes the whole list back. Name arguments are normalised before any
 * lookup, and an unusable name leaves everything as it was.
 */
#include "core/blocks/category_list.h"

#include "core/blocks/record_fields.h"
#include "core/blocks/record_list.h"

namespace morrowly::blocks {

using nlohmann::json;

std::vector<CategoryConfig> listCategories(const state::SettingsStore& settings) {
  return normalizeCategoryConfigs(settings.state().value("categoryConfigs", json::array()));
}

void saveCategories(state::SettingsStore& settings, const json& looseList) {
  settings.setCategoryConfigs(recordsToJson(normalizeCategoryConfigs(looseList)));
}

void upsertCategory(state::SettingsStore& settings, const json& looseCategory) {
  auto category = normalizeCategoryConfig(looseCategory);
  // A value that does not normalise returns before the store is read or written.
  if (!category) return;
  auto categories = listCategories(settings);
  replaceByName(categories, std::move(*category));
  settings.setCategoryConfigs(recordsToJson(categories));
}

void removeCategory(state::SettingsStore& settings, const json& name) {
  const auto normalized = normalizeBlockName(name);
  if (!normalized) return;
  auto categories = listCategories(settings);
  // The repaired list is written back even when no category had the name.
  eraseByName(categories, *normalized);
  settings.setCategoryConfigs(recordsToJson(categories));
}

std::optional<CategoryConfig> findCategory(const state::SettingsStore& settings, const json& name) {
  const auto normalized = normalizeBlockName(name);
  if (!normalized) return std::nullopt;
  return findByName(listCategories(settings), *normalized);
}

void deleteCategory(state::SettingsStore& settings, const json& name, const RemoveCategoryFromTasks& removeFromTasks) {
  const auto normalized = normalizeBlockName(name);
  if (!normalized) return;
  // Tasks are told first, with the normalised name, and only then is the record removed; an
  // unusable name reaches neither step.
  removeFromTasks(*normalized);
  removeCategory(settings, *normalized);
}

}  // namespace morrowly::blocks
