/*
 * Imports calendar files. A call claims the app's single import slot, then takes a file from the
 * desktop chooser or text from the face, and hands it to the window host to read on a worker.
 * Progress goes out as throttled "ics-import-progress" events. The read result is applied to the
 * task store and the calendar integrations store, and the done callback frees the slot and answers
 * the call. The plain methods read text at once, build the page view, remove every imported task
 * and expose the integrations store.
 */
#include <chrono>
#include <limits>
#include <memory>
#include <set>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/calendar/ics_import.h"
#include "core/calendar/ics_page.h"
#include "core/calendar/ics_reader.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// The page redraws its bar at most this often, however fast the worker reads.
constexpr auto kProgressGap = std::chrono::milliseconds(50);

// Apps with an import under way, from the moment the chooser opens: one at a time, so two
// imports never race to add the same events.
std::set<const App*>& importing() {
  // Keyed by the app's address and shared by every call for the life of the process.
  static std::set<const App*> apps;
  return apps;
}

WindowHost& window(Call& c) {
  // A command-line call has no window. The table turns this throw into a "failed" reply carrying
  // the message.
  if (!c.window) throw std::runtime_error("calendar files are imported in the window; use `morrowly import FILE.ics`");
  return *c.window;
}

// Claims the app's one import, or refuses the call; the claim ends with the answer.
bool claimImport(const App& app, Reply& reply) {
  // insert reports false in .second when the app is already in the set, that is, when an import is
  // already under way.
  if (importing().insert(&app).second) return true;
  reply(Error{"A calendar file is already being imported: wait for it to finish."});
  return false;
}

void runImport(App& app, WindowHost& host, calendar::IcsSource source, Reply reply) {
  // Held by a shared pointer, so every copy of the progress callback updates the same time stamp.
  auto lastReport = std::make_shared<std::chrono::steady_clock::time_point>();
  host.importCalendar({.source = std::move(source),
                       .progress =
                           [&app, lastReport](std::size_t read, std::size_t total) {
                             const auto now = std::chrono::steady_clock::now();
                             // A report is skipped only if reading is not finished and less than
                             // 50 ms have passed. For example, 10 of 100 read 20 ms after the last
                             // report is dropped, but 100 of 100 is always sent.
                             if (read < total && now - *lastReport < kProgressGap) return;
                             *lastReport = now;
                             app.services().events.emit("ics-import-progress", {{"read", read}, {"total", total}});
                           },
                       .apply =
                           [&app](calendar::IcsReadResult read) {
                             return calendar::applyIcsImport(std::move(read), app.tasks(), app.calendarIntegrations());
                           },
                       .done =
                           [&app, reply](const calendar::IcsStatus& status) {
                             // The claim is freed before the reply, so code that answers the reply
                             // can start another import.
                             importing().erase(&app);
                             reply(calendar::statusJson(status));
                           }});
}

}  // namespace

void addIcsMethods(MethodTable& t) {
  t.add("ics.readIcsText", takes(in::text("calendar text")), [](Call& c, const std::string& text) {
    return calendar::readResultJson(calendar::readIcsText(text, c.here.zone));
  });

  t.addAsync("ics.chooseAndImport", [](Call& c, Reply reply) {
    WindowHost& host = window(c);
    // The claim is taken before the chooser opens, so a second call while the dialog is up is
    // refused.
    if (!claimImport(c.app, reply)) return;
    const FileChoice choice{"Import calendar file", "Calendar files (.ics)", {"*.ics"}, {"text/calendar"}};
    // The callback holds the app and host by reference, so both must outlive the chooser.
    host.chooseFile(choice, [&app = c.app, &host, reply](std::optional<std::filesystem::path> file) {
      if (!file) {
        // Cancelling frees the claim and answers with "cancelled" instead of an error.
        importing().erase(&app);
        return reply(json{{"cancelled", true}});
      }
      runImport(app, host, std::move(*file), reply);
    });
  });
  t.addAsync("ics.importText", takes(in::text("calendar text")), [](Call& c, std::string text, Reply reply) {
    WindowHost& host = window(c);
    if (!claimImport(c.app, reply)) return;
    // The text itself is the import source; no file is involved.
    runImport(c.app, host, std::move(text), std::move(reply));
  });

  t.add("ics.pageView", [](Call& c) {
    return calendar::pageViewJson(
        calendar::icsPageView(c.app.tasks().tasks(), c.app.calendarIntegrations().state(), c.here));
  });
  t.add("ics.removeAll",
        [](Call& c) { return calendar::statusJson(calendar::removedStatus(c.app.tasks().removeAllIcsTasks())); });

  const StoreMethods<calendar::IntegrationsStore> integrations{
      t, "calendarIntegrations.", &App::calendarIntegrations,
      [](const calendar::IntegrationsStore& s) { return s.state(); }};
  integrations.getState();
  // The count must be a whole number from 0 to the largest int.
  integrations("markIcsImportComplete", takes(in::whole<0, std::numeric_limits<int>::max()>("count")),
               &calendar::IntegrationsStore::markIcsImportComplete);
}

}  // namespace morrowly::bridge
