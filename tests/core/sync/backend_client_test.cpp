/*
 * Drives BackendClient and SessionStore together through FakeHttp and FakeSecrets. Requests queue
 * up in http, and the test answers them in order, so each callback runs only inside http.answer.
 * sessionBody builds a token response with a chosen expiry, and the fixture's signIn answers the
 * pending request with it. Each test checks the requests sent, the session status and what the
 * secret store holds.
 */
#include <gtest/gtest.h>

#include "core/sync/backend_client.h"
#include "core/sync/session_store.h"
#include "support/fakes.h"
#include "sync/sync_fakes.h"

namespace morrowly::sync {
namespace {

std::string sessionBody(const std::string& access, const std::string& refresh, int expiresIn = 3600) {
  return nlohmann::json{{"access_token", access},
                        {"refresh_token", refresh},
                        {"expires_in", expiresIn},
                        {"token_type", "bearer"},
                        {"user", {{"id", "u1"}, {"email", "a@x.com"}}}}
      .dump();
}

struct BackendClientTest : ::testing::Test {
  fakes::FakeServices fake;
  Services services = fake.services();
  fakes::FakeHttp http;
  fakes::FakeSecrets secrets;
  // client needs services, http and secrets, and store needs client, so these members are declared
  // after the ones they use.
  BackendClient client{services, http, secrets, {"https://project.example", "sb_publishable_key"}};
  SessionStore store{services, client};

  // error starts non-empty, so the assertion fails if the callback never runs. ASSERT_FALSE
  // returns only from this helper, not from the calling test.
  void signIn(const std::string& refresh = "r1", int expiresIn = 3600) {
    std::optional<std::string> error = "not answered";
    store.signIn("a@x.com", "password1", [&](auto e) { error = e; });
    http.answer(200, sessionBody("a1", refresh, expiresIn));
    ASSERT_FALSE(error);
  }
};

// The password request carries the key as the apikey header and sends no Authorization header. The
// refresh token is saved in secrets, while the access token text must not appear in the store's
// state.
TEST_F(BackendClientTest, SignInSendsTheKeyAndKeepsTheSessionInTheSecretStore) {
  signIn();
  const auto& request = http.sent.at(0);
  EXPECT_EQ(request.url, "https://project.example/auth/v1/token?grant_type=password");
  EXPECT_EQ(http.header(request, "apikey"), "sb_publishable_key");
  EXPECT_EQ(http.header(request, "Authorization"), "");
  EXPECT_EQ(store.status(), SessionStatus::SignedIn);
  EXPECT_EQ(store.state()["user"]["email"], "a@x.com");
  ASSERT_TRUE(secrets.secret);
  EXPECT_NE(secrets.secret->find("r1"), std::string::npos);
  // The face never sees a token.
  EXPECT_EQ(store.state().dump().find("a1"), std::string::npos);
}

// Two sign-ins are pending at once. A 400 answers the first with the body's msg, and status 0
// answers the second with the transport reason. Status stays Loading, since nothing was restored
// or signed in here, and no secret is saved.
TEST_F(BackendClientTest, ARefusalAnswersTheServicesTextAndChangesNothing) {
  std::optional<std::string> refused, unreachable;
  store.signIn("a@x.com", "wrong-pass", [&](auto e) { refused = e; });
  store.signIn("a@x.com", "wrong-pass", [&](auto e) { unreachable = e; });
  http.answer(400, R"({"code":400,"error_code":"invalid_credentials","msg":"Invalid login credentials"})");
  http.answer(0, "");
  EXPECT_EQ(refused, "Invalid login credentials");
  EXPECT_EQ(unreachable, "Couldn't connect to server");
  EXPECT_EQ(store.status(), SessionStatus::Loading);
  EXPECT_FALSE(secrets.secret);
}

// A 200 body with no tokens counts as success, but status stays SignedOut, as set by restore.
TEST_F(BackendClientTest, SignUpAwaitingConfirmationSucceedsWithoutASession) {
  client.restore();
  std::optional<std::string> error = "not answered";
  store.signUp("a@x.com", "password1", [&](auto e) { error = e; });
  http.answer(200, R"({"id":"u1","email":"a@x.com","confirmation_sent_at":"2026-01-01T00:00:00Z"})");
  EXPECT_FALSE(error);
  EXPECT_EQ(store.status(), SessionStatus::SignedOut);
}

// An empty config makes signIn fail at once with kNoBackendMessage, and no request goes out.
TEST_F(BackendClientTest, WithoutABackendSignInAnswersAClearMessageAndSendsNothing) {
  BackendClient unconfigured{services, http, secrets, {}};
  SessionStore other{services, unconfigured};
  unconfigured.restore();
  std::optional<std::string> error;
  other.signIn("a@x.com", "password1", [&](auto e) { error = e; });
  EXPECT_EQ(error, kNoBackendMessage);
  EXPECT_TRUE(http.sent.empty());
  EXPECT_EQ(other.status(), SessionStatus::SignedOut);
}

// An expiry of 60 seconds makes the next accessToken call refresh. The second caller joins that
// refresh, so one request is pending, sent with r1. Its single answer gives a2 to both callers.
// The log is cleared first so that only the save of the new session is counted, and exactly one
// save happens.
TEST_F(BackendClientTest, OneRefreshServesEveryWaiterAndIsStoredBeforeUse) {
  signIn("r1", /*expiresIn=*/60);  // inside the refresh margin: the next use refreshes
  std::vector<std::string> tokens;
  client.accessToken([&](Result<std::string> t) { tokens.push_back(t.value()); });
  client.accessToken([&](Result<std::string> t) { tokens.push_back(t.value()); });
  ASSERT_EQ(http.pending.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(http.last().body)["refresh_token"], "r1");
  secrets.log.clear();
  http.answer(200, sessionBody("a2", "r2"));
  EXPECT_EQ(tokens, (std::vector<std::string>{"a2", "a2"}));
  EXPECT_EQ(secrets.log, std::vector<std::string>{"save"});
  EXPECT_NE(secrets.secret->find("r2"), std::string::npos);
}

// A 503 refresh failure keeps the session and its secret. A 400 reporting a spent refresh token
// signs out, deletes the secret and logs the service's message.
TEST_F(BackendClientTest, ASpentRefreshTokenSignsOutButAnOutageKeepsTheSession) {
  signIn("r1", 60);
  client.accessToken([](auto) {});
  http.answer(503, "");
  EXPECT_EQ(store.status(), SessionStatus::SignedIn);
  EXPECT_TRUE(secrets.secret);

  client.accessToken([](auto) {});
  http.answer(400, R"({"code":"refresh_token_already_used","message":"Invalid Refresh Token: Already Used"})");
  EXPECT_EQ(store.status(), SessionStatus::SignedOut);
  EXPECT_FALSE(secrets.secret);
  EXPECT_TRUE(fake.console.contains("Invalid Refresh Token: Already Used"));
}

// The refresh request appears only after the scheduler has advanced 60 s in total, with the clock
// moved 30 s between the two scheduler advances.
TEST_F(BackendClientTest, TheRefreshTimerRenewsATokenAboutToExpire) {
  signIn("r1", 100);
  fake.scheduler.advance(30'000);
  EXPECT_TRUE(http.pending.empty());  // 70 s left: not yet
  fake.clock.advance(30'000);
  fake.scheduler.advance(30'000);
  ASSERT_EQ(http.pending.size(), 1u);
  EXPECT_NE(http.last().url.find("grant_type=refresh_token"), std::string::npos);
}

// A new client over the same secrets restores the saved session as SignedIn. Unparsable secret
// text restores as SignedOut.
TEST_F(BackendClientTest, RestoreReportsTheStoredSessionOrSignedOut) {
  signIn();
  BackendClient second{services, http, secrets, {"https://project.example", "k"}};
  SessionStore restored{services, second};
  second.restore();
  EXPECT_EQ(restored.status(), SessionStatus::SignedIn);

  secrets.secret = "{broken";
  BackendClient third{services, http, secrets, {"https://project.example", "k"}};
  SessionStore unreadable{services, third};
  third.restore();
  EXPECT_EQ(unreadable.status(), SessionStatus::SignedOut);
}

// signOut marks the store SignedOut at once, before the logout request, sent with the old bearer
// token, is answered. The callback runs once that request completes, even when it fails with
// status 0, and the secret is gone afterwards.
TEST_F(BackendClientTest, SignOutForgetsTheSessionEvenWhenTheServiceFails) {
  signIn();
  bool done = false;
  store.signOut([&] { done = true; });
  EXPECT_EQ(store.status(), SessionStatus::SignedOut);
  EXPECT_NE(http.last().url.find("/auth/v1/logout"), std::string::npos);
  EXPECT_EQ(http.header(http.last(), "Authorization"), "Bearer a1");
  http.answer(0, "");
  EXPECT_TRUE(done);
  EXPECT_FALSE(secrets.secret);
}

}  // namespace
}  // namespace morrowly::sync
