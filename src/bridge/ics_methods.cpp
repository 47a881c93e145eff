#include <limits>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/calendar/ics_reader.h"

namespace morrowly::bridge {

void addIcsMethods(MethodTable& t) {
  t.add("ics.readIcsText", takes(in::text("calendar text")), [](Call& c, const std::string& text) {
    return calendar::readResultJson(calendar::readIcsText(text, c.here.zone));
  });

  const StoreMethods<calendar::IntegrationsStore> integrations{
      t, "calendarIntegrations.", &App::calendarIntegrations,
      [](const calendar::IntegrationsStore& s) { return s.state(); }};
  integrations.getState();
  integrations("markIcsImportComplete", takes(in::whole<0, std::numeric_limits<int>::max()>("count")),
               &calendar::IntegrationsStore::markIcsImportComplete);
}

}  // namespace morrowly::bridge
