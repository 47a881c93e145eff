#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace morrowly {
class KeyValueStore;
}

namespace morrowly::state {

// The settings of the two older forms: the former product's whole document, else the
// scattered keys of the earliest form. nullopt when neither holds a usable field.
std::optional<nlohmann::json> importLegacySettings(KeyValueStore& storage);

// Removes the former product's settings keys once the imported state is stored.
void removeLegacySettingsKeys(KeyValueStore& storage);

}  // namespace morrowly::state
