#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/time/instant.h"
#include "core/time/zone.h"

namespace morrowly::backup {

// The file of every store: `{"format": "morrowly-backup", "version": 1, "exportedAt": ISO,
// "app": version, "stores": {"<storage key>": <the store's document>, ...}}`.
inline constexpr std::string_view kBackupFormat = "morrowly-backup";
inline constexpr int kBackupVersion = 1;
// Far above any real planner's data, low enough that a stray file is refused before it
// is read whole.
inline constexpr std::size_t kMaxBackupBytes = 64u << 20;

// The documents of a backup by storage key; a store absent from the file is absent here.
using StoreDocuments = std::map<std::string, nlohmann::json>;

std::string backupText(const StoreDocuments& documents, time::Instant exportedAt, std::string_view appVersion);

// Checks a whole backup before anything is changed: JSON of at most kMaxBackupBytes, the
// format and a version this build reads, and every store's document as its store would
// take it whole. A store key this build does not know is refused (its data would be lost);
// other unknown members at the top level are ignored. The error is one line.
Result<StoreDocuments> readBackup(std::string_view text, const time::Zone& zone);

}  // namespace morrowly::backup
