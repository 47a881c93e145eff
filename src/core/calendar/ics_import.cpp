#include "core/calendar/ics_import.h"

#include "core/tasks/task_store.h"

namespace morrowly::calendar {

std::vector<tasks::ImportedEvent> importedEvents(std::vector<IcsEvent> events) {
  std::vector<tasks::ImportedEvent> out;
  out.reserve(events.size());
  for (auto& event : events)
    out.push_back(tasks::ImportedEvent{.title = std::move(event.title),
                                       .icsUid = std::move(event.uid),
                                       .dueDate = event.dueDate,
                                       .endDate = event.endDate,
                                       .category = std::move(event.category),
                                       .description = std::nullopt,
                                       .classLocation = std::move(event.location)});
  return out;
}

IcsStatus applyIcsImport(IcsReadResult read, tasks::TaskStore& tasks, IntegrationsStore& integrations) {
  if (read.events.empty()) return noEventsStatus(read.skipped);
  const auto counts = tasks.importIcsTasks(importedEvents(std::move(read.events)));
  integrations.markIcsImportComplete(counts.imported);
  return importedStatus(counts.imported, read.skipped + counts.skipped);
}

}  // namespace morrowly::calendar
