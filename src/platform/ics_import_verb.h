#pragma once

#include <filesystem>
#include <functional>

#include "core/app/app.h"
#include "platform/pending_work.h"
#include "platform/verb_result.h"

namespace morrowly::platform {

// `morrowly import FILE.ics`: imports the file into the app's tasks as the settings page
// does, reading it off the main thread, and gives `done` the status line: exit status 0
// when the import succeeded, 1 when its status is an error.
void startIcsImportVerb(App& app, PendingWork& pending, const std::filesystem::path& file,
                        std::function<void(VerbResult)> done);

}  // namespace morrowly::platform
