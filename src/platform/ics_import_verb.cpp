#include "platform/ics_import_verb.h"

#include <glib.h>

#include <cstdio>
#include <optional>

#include "core/calendar/ics_import.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_store.h"
#include "platform/ics_file_import.h"

namespace morrowly::platform {

int runIcsImportVerb(App& app, const std::filesystem::path& file) {
  // The task store over the app's storage, as the window keeps it.
  tasks::DocumentTaskRows rows(app.services());
  tasks::TaskStore taskStore(app.services(), app.settings(), rows);
  PendingWork pending;
  std::optional<calendar::IcsStatus> status;
  startIcsFileImport(pending, {.path = file,
                               .progress = {},
                               .apply =
                                   [&](calendar::IcsReadResult read) {
                                     return calendar::applyIcsImport(std::move(read), taskStore, app.calendarIntegrations());
                                   },
                               .done = [&](const calendar::IcsStatus& done) { status = done; }});
  while (pending.count() > 0) g_main_context_iteration(nullptr, TRUE);
  std::printf("%s\n", status->text.c_str());
  return status->tone == "error" ? 1 : 0;
}

}  // namespace morrowly::platform
