#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/time/zone.h"

namespace morrowly::backup {

// One persistent store as a backup holds it: its storage key and its name in messages.
struct BackedUpStore {
  std::string_view key;
  std::string_view what;
};

// Every store kept across restarts, in the order a restore reads them back. The session's
// tokens live in the keyring, never in these.
std::span<const BackedUpStore> backedUpStores();
const BackedUpStore* findBackedUpStore(std::string_view key);

// Why a store's whole document (`{"state": {...}, "version": 0}`) would not come back as it
// is written, in a few words; nullopt when the store would take all of it. A reader that
// would drop or repair a field makes the document refused, never silently mended.
std::optional<std::string> documentProblem(const BackedUpStore& store, const nlohmann::json& document,
                                           const time::Zone& zone);

}  // namespace morrowly::backup
