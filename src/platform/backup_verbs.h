#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/app/app.h"
#include "platform/verb_result.h"

namespace morrowly::platform {

bool isBackupVerb(std::string_view name);

// `export FILE.json` writes every store to FILE and says where; `restore FILE.json` replaces
// every store with FILE's and says what it restored and where the previous data went.
VerbResult runBackupVerb(App& app, const std::vector<std::string>& verb);

}  // namespace morrowly::platform
