#pragma once

#include <filesystem>
#include <optional>

#include "core/time/instant.h"

namespace morrowly::shell {

struct ShellOptions {
  std::filesystem::path dataFolder;
  std::optional<time::Instant> start;
  bool automation = false;  // let WebKitWebDriver drive the window
};

// Opens the main window and runs the event loop until the user quits; the exit status.
// The caller holds the data folder's lock: the window answers the folder's other
// processes until it closes.
int runShell(const ShellOptions& options);

}  // namespace morrowly::shell
