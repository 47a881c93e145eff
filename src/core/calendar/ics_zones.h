#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/time/instant.h"
#include "core/time/local_time.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// The IANA zone a file's TZID stands for: the name itself, a Windows zone name (as some
// desktop mail programs write), the IANA name at the end of a path-like TZID
// ("/example.org/2005_1/Europe/Paris"), or the X-LIC-LOCATION its VTIMEZONE block gives.
std::optional<std::string> ianaZoneFor(std::string_view tzid, std::string_view location = {});

// Turns a file's wall-clock values into instants. Zone 0 is the machine's zone, used for
// floating times, dates and TZIDs that name no known zone. Days without a DST change are
// remembered, so a large file costs one calendar computation per zone and day.
class IcsZones {
 public:
  explicit IcsZones(const time::Zone& local);

  // Where a VTIMEZONE block says its TZID is.
  void addLocation(std::string_view tzid, std::string_view location);
  std::size_t zoneFor(std::string_view tzid);
  // Readings the clocks repeat take their first pass; skipped ones the moment of the jump.
  time::Instant toInstant(std::size_t zone, const time::LocalDateTime& local);

 private:
  // Finds names by string_view, so a lookup per event allocates nothing.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  using NameMap = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

  struct Entry {
    time::Zone zone;
    std::unordered_map<std::int64_t, std::int64_t> regularDayStarts;  // days since epoch -> ms
  };
  std::vector<Entry> zones_;
  NameMap byTzid_;
  NameMap byIana_;
  std::unordered_map<std::string, std::string, NameHash, std::equal_to<>> locations_;
};

}  // namespace morrowly::calendar
