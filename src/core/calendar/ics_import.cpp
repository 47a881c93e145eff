/*
 * Finishes an import on the stores: a read with no events gives the no-events status and changes
 * nothing, otherwise the tasks are added and the import is recorded.
 */
#include "core/calendar/ics_import.h"

#include "core/tasks/task_store.h"

namespace morrowly::calendar {

IcsStatus applyIcsImport(IcsReadResult read, tasks::TaskStore& tasks, IntegrationsStore& integrations) {
  if (read.events.empty()) return noEventsStatus(read.skipped);
  const auto counts = tasks.importIcsTasks(std::move(read.events));
  integrations.markIcsImportComplete(counts.imported);
  // The skipped count adds blocks the reader rejected to events the task store refused.
  return importedStatus(counts.imported, read.skipped + counts.skipped);
}

}  // namespace morrowly::calendar
