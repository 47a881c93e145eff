#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace morrowly::sync {

// The hosted service answers at most this many rows and silently drops the rest, so a
// pull asks page by page until a page comes back shorter.
inline constexpr std::size_t kPageSize = 1000;

// How far back each pull looks again behind its cursor. The cursor is the database's
// own change stamp, taken when a row is written; a write still in flight when a pull
// ran can commit with an older stamp than rows that pull already saw. Rows seen twice
// are harmless: the merge keeps an equal copy as it is.
inline constexpr std::int64_t kPullOverlapMs = 5 * 60 * 1000;

// Where a pull stands between pages. Pages are ordered by (stamp, id); after a full
// page, first the rest of the rows sharing its last stamp, then the rows after it.
struct PullPosition {
  std::string after;                 // rows with a stamp after this one
  std::optional<std::string> tieId;  // set: rows with exactly `after` and an id after this
};

// The first position of a pull: the stored cursor less the overlap, or the epoch.
PullPosition firstPullPosition(const std::optional<std::string>& lastPulledAt);

// The select query for one page of the user's rows from `position`.
std::string pageQuery(const std::string& userId, const PullPosition& position);

// Where the next page starts after `rows` came back for `position`, or nullopt when the
// pull is complete. Rows must carry `server_updated_at` and `id`.
std::optional<PullPosition> nextPullPosition(const PullPosition& position, const nlohmann::json& rows);

// The later of two change stamps (the newer cursor); an unreadable one loses.
std::string laterStamp(const std::string& a, const std::string& b);

}  // namespace morrowly::sync
