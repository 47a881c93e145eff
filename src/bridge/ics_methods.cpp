#include <cmath>
#include <limits>

#include "bridge/method_table.h"
#include "core/calendar/ics_reader.h"

namespace morrowly::bridge {
namespace {

int wholeCount(const Params& p, std::size_t index) {
  const double value = p.number(index, "count");
  if (!(value >= 0 && value <= std::numeric_limits<int>::max()) || value != std::floor(value))
    throw BadParams("count must be a whole number of at least 0");
  return static_cast<int>(value);
}

}  // namespace

void addIcsMethods(MethodTable& table) {
  table.add("ics.readIcsText", [](CallContext&, const Params& p) {
    return calendar::readResultJson(calendar::readIcsText(p.string(0, "calendar text"), time::Zone::local()));
  });

  table.add("calendarIntegrations.getState", [](CallContext& c, const Params&) { return c.app.calendarIntegrations().state(); });
  table.add("calendarIntegrations.markIcsImportComplete", [](CallContext& c, const Params& p) {
    c.app.calendarIntegrations().markIcsImportComplete(wholeCount(p, 0));
    return c.app.calendarIntegrations().state();
  });
}

}  // namespace morrowly::bridge
