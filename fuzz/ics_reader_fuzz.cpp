// Any bytes as a calendar file: the reader must not crash, hang or leak, and what it gives
// must hold the import's promises (a UID and a title, an end only after the start, text
// that can be stored as JSON).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/calendar/ics_reader.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morrowly;
  // Zone is not thread-safe; libFuzzer runs one input at a time.
  static const time::Zone zone = time::Zone::named("America/New_York");
  const auto result = calendar::readIcsText(std::string_view(reinterpret_cast<const char*>(data), size), zone);
  for (const auto& event : result.events) {
    check(!event.icsUid.empty() && !event.title.empty());
    check(!event.endDate || *event.endDate > event.dueDate);
    check(!event.classLocation || !event.classLocation->empty());
  }
  // Throws (and so aborts) on text that is not UTF-8.
  calendar::readResultJson(result).dump();
  return 0;
}
