#pragma once

#include "core/calendar/ics_reader.h"
#include "core/calendar/ics_status.h"
#include "core/calendar/integrations_store.h"

namespace morrowly::tasks {
class TaskStore;
}

namespace morrowly::calendar {

// The second half of an import, on the main thread after the file was read anywhere:
// adds the events as read-only tasks in one change, records the import and gives the
// status line. A file without events changes nothing, the import record included.
IcsStatus applyIcsImport(IcsReadResult read, tasks::TaskStore& tasks, IntegrationsStore& integrations);

}  // namespace morrowly::calendar
