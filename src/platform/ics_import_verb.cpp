/*
 * Runs the command-line import of an .ics file through the same asynchronous import as the
 * settings page and turns its outcome into an exit status and text for done.
 */
#include "platform/ics_import_verb.h"

#include "core/calendar/ics_import.h"
#include "platform/ics_file_import.h"

namespace morrowly::platform {

void startIcsImportVerb(App& app, PendingWork& pending, const std::filesystem::path& file,
                        std::function<void(VerbResult)> done) {
  const StorageHealth& health = app.services().health;
  // This count is the baseline: any rise by the time done runs means storage failed while apply
  // ran.
  const auto failuresBefore = health.failures();
  // app and health are captured by reference, so they must outlive the import, which finishes on a
  // later turn of the main loop.
  startIcsFileImport(pending,
                     {.source = file,
                      .progress = {},
                      .apply =
                          [&app](calendar::IcsReadResult read) {
                            return calendar::applyIcsImport(std::move(read), app.tasks(), app.calendarIntegrations());
                          },
                      .done =
                          [&health, failuresBefore, done = std::move(done)](const calendar::IcsStatus& status) {
                            // The status counts what was read; whether it reached storage is the health's to say.
                            if (health.failures() != failuresBefore)
                              return done({1, "", "morrowly: the import was not stored: " + health.problem() + "\n"});
                            // A failed store takes precedence. Otherwise the status text is passed
                            // on, with exit status 1 only when its tone is "error".
                            done({status.tone == "error" ? 1 : 0, status.text + "\n", ""});
                          }},
                     app.services().zone);
}

}  // namespace morrowly::platform
