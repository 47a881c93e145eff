#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/base/result.h"

namespace morrowly::platform {

// The local time as YYYYMMDD-HHMMSS, the stamp in the names of kept copies.
std::string localStamp();

// Copies of stored data that could not be used, kept beside the database under dated names a
// person can find. A copy never replaces a file, is on disk when the call returns, and is
// made once per distinct content: a later run that meets the same damage finds its copy.

// `text` as `<folder>/<stem>.unreadable-YYYYMMDD-HHMMSS.json`. Gives the file's path.
Result<std::filesystem::path> keepTextAside(const std::filesystem::path& folder, std::string_view stem,
                                            std::string_view text);

// The database file as `<file>.damaged-YYYYMMDD-HHMMSS`, its write-ahead log (when there is
// one) beside it as `...-wal`, so the copy opens as the file did. Gives the copy's path.
Result<std::filesystem::path> keepDamagedDatabase(const std::filesystem::path& file);

}  // namespace morrowly::platform
