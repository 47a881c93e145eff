#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "core/calendar/ics_reader.h"
#include "core/calendar/ics_status.h"
#include "platform/pending_work.h"

namespace morrowly::platform {

// One import of a calendar file. Every callback runs on the main loop.
struct IcsFileImport {
  std::filesystem::path path;
  std::function<void(std::size_t read, std::size_t total)> progress;
  // Adds what was read to the stores, in one change, and gives the status line.
  std::function<calendar::IcsStatus(calendar::IcsReadResult)> apply;
  std::function<void(const calendar::IcsStatus&)> done;
};

// Reads the file and its events, times in `zone`, on a GLib worker thread, so a file of many
// megabytes never stalls the window, then applies the result on the main loop. Counted as
// pending work until `done` has run.
void startIcsFileImport(PendingWork& pending, IcsFileImport import, const time::Zone& zone);

}  // namespace morrowly::platform
