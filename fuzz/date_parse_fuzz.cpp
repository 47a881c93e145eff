// Any bytes as a typed date: parseDateTime must not crash or hang, and what it reads must
// be a time it can write back as stored text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/tasks/date_parse.h"
#include "core/time/instant.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morrowly;
  static const time::Zone zone = time::Zone::named("America/New_York");
  static const time::UserLocale locale = time::UserLocale::named("en_US");
  static const time::Instant now = *time::parseIsoInstant("2025-03-04T14:30:00.000Z");
  const auto parsed = tasks::parseDateTime(std::string_view(reinterpret_cast<const char*>(data), size), now, zone,
                                           locale);
  if (parsed) (void)time::toIso(*parsed);
  return 0;
}
