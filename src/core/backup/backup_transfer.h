#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/app.h"
#include "core/base/result.h"

namespace morrowly::backup {

// The backup text of every store as it is stored now. A stored document that could not be
// restored from the file (unreadable, damaged) refuses the export, so that a backup made
// here always restores.
Result<std::string> exportBackup(App& app);

struct RestoreOutcome {
  std::vector<std::string> restored;  // the stores the file held, in a person's words
  std::vector<std::string> reset;     // the stores it did not hold, now back to their defaults
  std::string previousData;           // where the data from before was kept
};

// Replaces every store with the backup's: the whole file is checked first and a fault
// changes nothing; then a copy of the current data is kept, every store is replaced in one
// change, and the running stores read their documents again.
Result<RestoreOutcome> restoreBackup(App& app, std::string_view text);

// "Restored settings and tasks; the focus timer went back to its defaults. ..."
std::string restoreSummary(const RestoreOutcome& outcome);

}  // namespace morrowly::backup
