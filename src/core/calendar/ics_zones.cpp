/*
 * Resolves calendar TZIDs to IANA zones with ICU, and turns wall-clock readings into instants with
 * a cache per zone and per day. zoneFor resolves each distinct TZID once. It deduplicates by IANA
 * name, so TZIDs that map to the same zone share one Entry and its day cache. Unresolved names map
 * to index 0, the local zone. toInstant works out each day's start once. On regular days it adds
 * the time of day arithmetically, and only irregular days go through the zone's own conversion.
 */
#include "core/calendar/ics_zones.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace morrowly::calendar {
namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// Value stored for days found irregular, so that they are not measured again.
constexpr std::int64_t kIrregularDay = INT64_MIN;

icu::UnicodeString unicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::optional<std::string> systemZone(std::string_view name) {
  if (name.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString canonical;
  UBool isSystem = false;
  // Accepts only names ICU knows as system zones, and returns the name as given, not its canonical
  // form.
  icu::TimeZone::getCanonicalID(unicode(name), canonical, isSystem, status);
  if (U_FAILURE(status) || !isSystem) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> windowsZone(std::string_view name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString id;
  // A null region asks ICU for its default mapping of the Windows name. An unknown name leaves the
  // id empty and gives nothing.
  icu::TimeZone::getIDForWindowsID(unicode(name), nullptr, id, status);
  if (U_FAILURE(status) || id.isEmpty()) return std::nullopt;
  return utf8(id);
}

// The longest tail after a "/" that names a zone with a region ("Europe/Paris", not "Paris").
std::optional<std::string> pathTail(std::string_view name) {
  for (std::size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/', slash + 1)) {
    const std::string_view tail = name.substr(slash + 1);
    // For "/example.org/2005_1/Europe/Paris" the tails tried are
    // "example.org/2005_1/Europe/Paris", then "2005_1/Europe/Paris", then "Europe/Paris", which
    // matches. A tail without "/" stops the search, so "Paris" alone is never tried.
    if (tail.find('/') == std::string_view::npos) break;
    if (auto zone = systemZone(tail)) return zone;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ianaZoneFor(std::string_view tzid, std::string_view location) {
  if (auto zone = systemZone(tzid)) return zone;
  if (auto zone = windowsZone(tzid)) return zone;
  if (auto zone = pathTail(tzid)) return zone;
  // The VTIMEZONE location is used only when the TZID itself cannot be resolved.
  return systemZone(location);
}

IcsZones::IcsZones(const time::Zone& local) { zones_.push_back(Entry{local, {}}); }

void IcsZones::addLocation(std::string_view tzid, std::string_view location) {
  // emplace keeps the first location given for a TZID; later blocks with the same TZID are
  // ignored.
  locations_.emplace(std::string(tzid), std::string(location));
}

std::size_t IcsZones::zoneFor(std::string_view tzid) {
  if (const auto known = byTzid_.find(tzid); known != byTzid_.end()) return known->second;
  const auto location = locations_.find(tzid);
  const auto iana = ianaZoneFor(tzid, location == locations_.end() ? std::string_view() : location->second);
  std::size_t index = 0;
  if (iana) {
    const auto [it, added] = byIana_.emplace(*iana, zones_.size());
    if (added) zones_.push_back(Entry{time::Zone::named(*iana), {}});
    index = it->second;
  }
  // Failures are cached as index 0 too. A TZID's index is fixed at its first lookup, and a
  // location added afterwards does not change it.
  byTzid_.emplace(std::string(tzid), index);
  return index;
}

time::Instant IcsZones::toInstant(std::size_t zone, const time::LocalDateTime& local) {
  // The zone index must be 0 or a value returned by zoneFor.
  Entry& entry = zones_[zone];
  const std::int64_t day = time::daysSinceEpoch(local.date);
  auto [it, added] = entry.regularDayStarts.try_emplace(day, kIrregularDay);
  if (added) {
    // A day is regular when it lasts 24 hours under one offset; then every reading of it
    // is its start plus the time of day.
    const auto start = entry.zone.toInstant(time::atTime(local.date, 0, 0), time::Choose::Earliest);
    const auto next = entry.zone.toInstant(time::atTime(time::plusDays(local.date, 1), 0, 0), time::Choose::Earliest);
    // A spring-forward day lasts 23 hours, so its length differs from 86,400,000 ms and it is
    // marked irregular. The offset check also catches a 24-hour day whose offset changes within
    // it.
    if (next.ms - start.ms == kMsPerDay &&
        entry.zone.offsetMinutesAt(start) == entry.zone.offsetMinutesAt(next.plusMs(-1)))
      it->second = start.ms;
  }
  // Irregular days go through the zone's own conversion, which picks the earliest reading.
  if (it->second == kIrregularDay) return entry.zone.toInstant(local, time::Choose::Earliest);
  // For example, 09:30:00.000 on a regular day is the day's start plus 34,200,000 ms.
  return time::Instant{it->second + ((local.hour * 60LL + local.minute) * 60 + local.second) * 1000 + local.ms};
}

}  // namespace morrowly::calendar
