#pragma once

#include <vector>

#include "core/calendar/ics_reader.h"
#include "core/calendar/ics_status.h"
#include "core/calendar/integrations_store.h"
#include "core/tasks/task_input.h"

namespace morrowly::tasks {
class TaskStore;
}

namespace morrowly::calendar {

// The events as the task store takes them: the location goes to the class location. Takes
// the events over, so a large file's events are not held twice.
std::vector<tasks::ImportedEvent> importedEvents(std::vector<IcsEvent> events);

// The second half of an import, on the main thread after the file was read anywhere:
// adds the events as read-only tasks in one change, records the import and gives the
// status line. A file without events changes nothing, the import record included.
IcsStatus applyIcsImport(IcsReadResult read, tasks::TaskStore& tasks, IntegrationsStore& integrations);

}  // namespace morrowly::calendar
