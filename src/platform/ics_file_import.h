#pragma once

#include "core/calendar/ics_page_import.h"
#include "platform/pending_work.h"

namespace morrowly::platform {

// Reads the calendar and its events, times in `zone`, on a GLib worker thread, so a file of
// many megabytes never stalls the window, then applies the result on the main loop. A file
// that cannot be read, or holds binary data rather than text, is reported as unreadable and
// applies nothing. Counted as pending work until `done` has run.
void startIcsFileImport(PendingWork& pending, calendar::IcsImportJob import, const time::Zone& zone);

}  // namespace morrowly::platform
