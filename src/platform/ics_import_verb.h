#pragma once

#include <filesystem>

#include "core/app/app.h"

namespace morrowly::platform {

// `morrowly import FILE.ics`: imports the file into the app's tasks as the settings page
// does, reading it off the main thread, and prints the status line. 0 when the import
// succeeded, 1 when its status is an error.
int runIcsImportVerb(App& app, const std::filesystem::path& file);

}  // namespace morrowly::platform
