/*
 * Checks the pure helpers behind paged pulls: where a pull starts, how each answered page moves
 * the position, the query text a position becomes, and which of two server stamps is later. A
 * position is an `after` stamp plus an optional tie id. A full page may leave more rows at its
 * last stamp, so paging switches to an equality query on that stamp ordered by id. A short page
 * either ends the pull or returns to plain stamp paging.
 */
#include <gtest/gtest.h>

#include "core/sync/pull_pages.h"

namespace morrowly::sync {
namespace {

// Only the final row carries the given stamp and id, because the position logic reads only that
// row. The filler rows share a placeholder. A count of 0 yields an empty array.
nlohmann::json page(std::size_t count, const std::string& lastStamp, const std::string& lastId) {
  nlohmann::json rows = nlohmann::json::array();
  for (std::size_t i = 0; i + 1 < count; ++i) rows.push_back({{"id", "x"}, {"server_updated_at", "earlier"}});
  if (count) rows.push_back({{"id", lastId}, {"server_updated_at", lastStamp}});
  return rows;
}

TEST(PullPages, StartsFromTheEpochOrTheCursorLessTheOverlap) {
  // With no cursor the pull starts from the epoch, in the same millisecond Z text form.
  EXPECT_EQ(firstPullPosition(std::nullopt).after, "1970-01-01T00:00:00.000Z");
  // Microseconds are cut to milliseconds and five minutes are taken off, so 10:00:00.123456
  // becomes 09:55:00.123Z.
  EXPECT_EQ(firstPullPosition("2026-03-01T10:00:00.123456+00:00").after, "2026-03-01T09:55:00.123Z");
  // An unreadable cursor falls back to the epoch rather than failing.
  EXPECT_EQ(firstPullPosition("garbage").after, "1970-01-01T00:00:00.000Z");
}

TEST(PullPages, PagesUntilAShortPageTakingTheTiesOfAFullPagesLastStampFirst) {
  const std::string s = "2026-03-01T10:00:00.000001+00:00";
  const PullPosition start{"1970-01-01T00:00:00.000Z", std::nullopt};
  // 999 rows is a short page, so forward paging stops with no next position.
  EXPECT_FALSE(nextPullPosition(start, page(999, s, "b")));

  // The page is full, so rows sharing its last stamp may remain. The next position stays on that
  // stamp and remembers the last id.
  const auto tie = nextPullPosition(start, page(kPageSize, s, "b"));
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->after, s);
  EXPECT_EQ(tie->tieId, "b");
  // Another full page of ties moves only the tie id forward.
  const auto moreTies = nextPullPosition(*tie, page(kPageSize, s, "c"));
  ASSERT_TRUE(moreTies);
  EXPECT_EQ(moreTies->tieId, "c");
  // A short page of ties means that stamp is done, so paging resumes strictly after it with no tie
  // id.
  const auto after = nextPullPosition(*tie, page(3, s, "d"));
  ASSERT_TRUE(after);
  EXPECT_EQ(after->after, s);
  EXPECT_FALSE(after->tieId);
}

TEST(PullPages, QueriesEncodeStampsAndAlwaysAskForAPage) {
  const auto forward = pageQuery("u1", {"2026-03-01T10:00:00.5+00:00", std::nullopt});
  // The stamp is percent-encoded so its `:` and `+` survive inside the query string.
  EXPECT_NE(forward.find("server_updated_at=gt.2026-03-01T10%3A00%3A00.5%2B00%3A00"), std::string::npos);
  EXPECT_NE(forward.find("order=server_updated_at.asc,id.asc"), std::string::npos);
  // Every query carries the page limit.
  EXPECT_NE(forward.find("limit=1000"), std::string::npos);
  const auto tie = pageQuery("u1", {"S", std::string("b")});
  // A tie position asks for rows equal to the stamp with ids above the tie id, ordered by id
  // alone.
  EXPECT_NE(tie.find("server_updated_at=eq.S&id=gt.b&order=id.asc"), std::string::npos);
}

TEST(PullPages, TheLaterStampComparesMicroseconds) {
  EXPECT_EQ(laterStamp("2026-03-01T10:00:00.000001+00:00", "2026-03-01T10:00:00.000002+00:00"),
            "2026-03-01T10:00:00.000002+00:00");
  // Stamps are compared as instants, not as text. A whole second with no fraction beats .999999 of
  // the second before it, across the Z and +00:00 forms.
  EXPECT_EQ(laterStamp("2026-03-01T10:00:01Z", "2026-03-01T10:00:00.999999+00:00"), "2026-03-01T10:00:01Z");
  // An unreadable stamp loses to any readable one.
  EXPECT_EQ(laterStamp("junk", "2026-03-01T10:00:00Z"), "2026-03-01T10:00:00Z");
}

}  // namespace
}  // namespace morrowly::sync
