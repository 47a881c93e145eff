/*
 * Checks turning a sign-in answer into a Session, round-tripping it through its stored text, and
 * the view shown to the interface. A session needs both tokens. Its expiry comes from expires_in
 * counted on the passed-in clock. The stored form keeps the refresh token and expiry, while
 * publicView carries the email but neither token.
 */
#include <gtest/gtest.h>

#include "core/sync/session.h"

namespace morrowly::sync {
namespace {

// A fixed clock so the expiry arithmetic is exact.
const time::Instant kNow{1'767'225'600'000};

TEST(Session, IsTakenOnlyFromAnAnswerWithBothTokensAndAnExpiry) {
  const auto full = nlohmann::json::parse(R"({"access_token":"a","refresh_token":"r","expires_in":3600,
    "expires_at":1,"token_type":"bearer","user":{"id":"u1","email":"a@x.com"}})");
  const auto session = sessionFromAnswer(full, kNow);
  ASSERT_TRUE(session);
  // Counted on this machine's clock from expires_in, not from the server's expires_at.
  EXPECT_EQ(session->expiresAt, kNow.plusMs(3'600'000));
  EXPECT_EQ(session->userId(), "u1");

  // Each token is required on its own: dropping either one refuses the whole answer.
  for (const char* missing : {"access_token", "refresh_token"}) {
    auto partial = full;
    partial.erase(missing);
    EXPECT_FALSE(sessionFromAnswer(partial, kNow)) << missing;
  }
  // A sign-up awaiting confirmation answers with a bare user.
  EXPECT_FALSE(sessionFromAnswer(nlohmann::json::parse(R"({"id":"u1","email":"a@x.com"})"), kNow));
}

TEST(Session, SurvivesTheStoredFormAndShowsNoTokenToTheFace) {
  // The tokens contain the word secret so the view check below can search the dump for it.
  Session s{"access-secret", "refresh-secret", "bearer", kNow, {{"id", "u1"}, {"email", "a@x.com"}}};
  const auto back = sessionFromStored(storedSession(s));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->refreshToken, "refresh-secret");
  EXPECT_EQ(back->expiresAt, kNow);
  // Text that isn't JSON, or JSON holding only an access token, gives no session.
  EXPECT_FALSE(sessionFromStored("not json"));
  EXPECT_FALSE(sessionFromStored(R"({"access_token":"a"})"));

  const std::string shown = publicView(s).dump();
  EXPECT_EQ(shown.find("secret"), std::string::npos);
  EXPECT_NE(shown.find("a@x.com"), std::string::npos);
}

}  // namespace
}  // namespace morrowly::sync
