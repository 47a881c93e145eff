#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/base/result.h"

namespace morrowly::platform {

// The folder that holds the database: the --data-dir option, else MORROWLY_DATA_DIR,
// else $XDG_DATA_HOME/morrowly (~/.local/share/morrowly).
std::filesystem::path resolveDataFolder(const std::optional<std::string>& option);

// Makes the folder, and any missing folder above it, readable by the user alone.
Result<std::filesystem::path> createDataFolder(const std::filesystem::path& folder);

inline std::filesystem::path databaseFile(const std::filesystem::path& folder) { return folder / "morrowly.db"; }

}  // namespace morrowly::platform
