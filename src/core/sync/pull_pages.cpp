/*
 * Builds the paged pull of the user's rows. firstPullPosition sets the start, pageQuery turns each
 * position into a select query, and nextPullPosition reads each page to choose the next position
 * or end the pull. laterStamp picks the newer cursor between stamps.
 */
#include "core/sync/pull_pages.h"

#include <cctype>

#include "core/sync/http_client.h"
#include "core/time/instant.h"

namespace morrowly::sync {
namespace {

constexpr const char* kEpoch = "1970-01-01T00:00:00.000Z";

// Stamps come back with microseconds; compared here at the resolution they have.
std::optional<std::pair<std::int64_t, std::string>> stampKey(const std::string& stamp) {
  // The key is whole seconds and the fraction's digits padded or cut to nine. Equal-length digit
  // strings then compare numerically, so ".5" and ".500000" tie.
  const auto at = time::parseIsoInstant(stamp);
  if (!at) return std::nullopt;
  const auto dot = stamp.find('.');
  std::string fraction;
  for (std::size_t i = dot == std::string::npos ? stamp.size() : dot + 1;
       i < stamp.size() && std::isdigit(static_cast<unsigned char>(stamp[i])); ++i)
    fraction += stamp[i];
  fraction.resize(9, '0');
  return std::make_pair(at->ms / 1000, fraction);
}

}  // namespace

PullPosition firstPullPosition(const std::optional<std::string>& lastPulledAt) {
  const auto at = lastPulledAt ? time::parseIsoInstant(*lastPulledAt) : std::nullopt;
  // An absent or unreadable cursor pulls everything from the epoch; a cursor at 12:10:00 starts at
  // 12:05:00.
  if (!at) return {kEpoch, std::nullopt};
  return {time::toIso(at->plusMs(-kPullOverlapMs)), std::nullopt};
}

std::string pageQuery(const std::string& userId, const PullPosition& position) {
  std::string query = "select=*&user_id=eq." + encodeQueryValue(userId);
  // Tie mode fetches only rows with exactly the stamp and a greater id, ordered by id alone.
  if (position.tieId) {
    query += "&server_updated_at=eq." + encodeQueryValue(position.after) + "&id=gt." +
             encodeQueryValue(*position.tieId) + "&order=id.asc";
  } else {
    query += "&server_updated_at=gt." + encodeQueryValue(position.after) + "&order=server_updated_at.asc,id.asc";
  }
  return query + "&limit=" + std::to_string(kPageSize);
}

std::optional<PullPosition> nextPullPosition(const PullPosition& position, const nlohmann::json& rows) {
  // After a full page whose last row has stamp S and id X, the next query asks for stamp S and id
  // > X. If that returns 3 rows, the next asks for stamps after S.
  if (rows.size() >= kPageSize) {
    const auto& last = rows.back();
    return PullPosition{last.value("server_updated_at", position.after), last.value("id", "")};
  }
  // A short page of a stamp's ties: go on with the rows after that stamp.
  if (position.tieId) return PullPosition{position.after, std::nullopt};
  return std::nullopt;
}

std::string laterStamp(const std::string& a, const std::string& b) {
  const auto ka = stampKey(a);
  const auto kb = stampKey(b);
  // An unreadable stamp loses; when both are unreadable, b is returned, and equal stamps return a.
  if (!ka) return b;
  if (!kb) return a;
  return *kb > *ka ? b : a;
}

}  // namespace morrowly::sync
