#pragma once

#include <filesystem>
#include <string_view>

#include "core/base/result.h"

struct sqlite3;

namespace morrowly::platform {

// A consistent copy of the open database as `<file>.<label>-YYYYMMDD-HHMMSS` beside it
// (`-2`, `-3`... when that name is taken), made by SQLite itself so it opens as a database
// of its own, on disk when this returns. Gives the copy's path.
Result<std::filesystem::path> keepDatabaseCopy(sqlite3* db, std::string_view label);

}  // namespace morrowly::platform
