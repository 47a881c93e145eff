#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/blocks/category_config.h"
#include "core/state/settings_store.h"

namespace morrowly::blocks {

// The category records, kept in the settings store's `categoryConfigs` and read afresh by
// every operation. The order is that of creation and last save.

std::vector<CategoryConfig> listCategories(const state::SettingsStore& settings);
void saveCategories(state::SettingsStore& settings, const nlohmann::json& looseList);
// Replaces the record of the same name (whatever its case) and moves it to the end.
void upsertCategory(state::SettingsStore& settings, const nlohmann::json& looseCategory);
// Removes the record only; tasks keep the name.
void removeCategory(state::SettingsStore& settings, const nlohmann::json& name);
std::optional<CategoryConfig> findCategory(const state::SettingsStore& settings, const nlohmann::json& name);

// Takes the name off every task first (through the given remover, which receives the
// normalised name), then removes the record.
using RemoveCategoryFromTasks = std::function<void(const std::string& name)>;
void deleteCategory(state::SettingsStore& settings, const nlohmann::json& name,
                    const RemoveCategoryFromTasks& removeFromTasks);

}  // namespace morrowly::blocks
