/*
 * Integration tests of sign-up, sign-in and session persistence against the backend double, each
 * run through a Machine that drives the real app. The service's own error texts are expected to
 * reach the caller word for word. A session saved in one Machine is restored by a new Machine on
 * the same folder. Signing out ends the session at the service and removes the local session file.
 */
#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

TEST_F(SyncTest, SignUpWithConfirmationThenSignInOnceConfirmed) {
  // With confirmSignUp, sign-up succeeds without signing in. The machine stays SignedOut and
  // sign-in is refused until the double's confirm endpoint is called.
  backend.settings({{"confirmSignUp", true}});
  Machine a(temp / "a", backend.config());
  EXPECT_EQ(a.signUp(email, password), std::nullopt);
  EXPECT_EQ(a.session().status(), sync::SessionStatus::SignedOut);
  EXPECT_EQ(a.signIn(email, password), "Email not confirmed");
  backend.control("/_double/confirm", {{"email", email}});
  // After confirmation a wrong password gets the credentials error, not the unconfirmed one.
  EXPECT_EQ(a.signIn(email, "wrong password"), "Invalid login credentials");
  EXPECT_EQ(a.signIn(email, password), std::nullopt);
  EXPECT_EQ(a.session().state()["user"]["email"], email);
}

TEST_F(SyncTest, TheServicesOwnTextsReachTheForm) {
  Machine a(temp / "a", backend.config());
  ASSERT_EQ(a.signUp(email, password), std::nullopt);
  EXPECT_EQ(a.signUp(email, password), "User already registered");
  EXPECT_EQ(a.signUp(uniqueEmail("weak"), "12345"), "Password should be at least 6 characters.");
  EXPECT_EQ(a.signUp("not-an-address", password), "Unable to validate email address: invalid format");
  // The request reaches the double, but with a key it rejects.
  Machine keyless(temp / "b", {backend.config().url, "sb_publishable_wrong"});
  EXPECT_EQ(keyless.signIn(email, password), "Invalid API key");
  // Nothing is expected to answer here, so the test checks only that some error text came back and
  // that the session stayed SignedOut.
  Machine nowhere(temp / "c", {"http://127.0.0.1:9", "k"});
  EXPECT_TRUE(nowhere.signIn(email, password).has_value());
  EXPECT_EQ(nowhere.session().status(), sync::SessionStatus::SignedOut);
}

TEST_F(SyncTest, TheSessionIsRestoredAtStartAndForgottenAtSignOut) {
  {
    Machine a(temp / "a", backend.config());
    ASSERT_EQ(a.signUp(email, password), std::nullopt);
    // Waits for the sync run that sign-up started, so this Machine is destroyed with no work in
    // flight.
    a.settle();
    EXPECT_EQ(a.session().status(), sync::SessionStatus::SignedIn);
  }
  {
    // Same folder as before: the saved session is read at start, so this Machine is SignedIn
    // without signing in.
    Machine again(temp / "a", backend.config());
    EXPECT_EQ(again.session().status(), sync::SessionStatus::SignedIn);
    // Starts as an error so that, if the callback never runs, the ASSERT reports "no answer".
    Result<nlohmann::json> user = Error{"no answer"};
    bool answered = false;
    again.client().getUser([&](Result<nlohmann::json> u) {
      user = std::move(u);
      answered = true;
    });
    again.runUntil([&] { return answered; });
    ASSERT_TRUE(user.ok()) << user.error();
    EXPECT_EQ(user.value()["email"], email);
    // Copied before signing out so the test can then show the service no longer accepts this
    // token.
    const std::string refreshToken = again.client().session()->refreshToken;
    bool out = false;
    again.session().signOut([&] { out = true; });
    again.runUntil([&] { return out; });
    EXPECT_EQ(again.session().status(), sync::SessionStatus::SignedOut);
    // Signed out at the service too: the session's refresh token is gone there.
    const auto refresh = backend.request("POST", "/auth/v1/token?grant_type=refresh_token",
                                         {{"refresh_token", refreshToken}}, "");
    EXPECT_EQ(refresh["error_code"], "refresh_token_not_found");
  }
  // A third Machine on the folder finds no session, and the session file itself is gone.
  Machine afterwards(temp / "a", backend.config());
  EXPECT_EQ(afterwards.session().status(), sync::SessionStatus::SignedOut);
  EXPECT_FALSE(std::filesystem::exists(temp / "a" / "session.secret"));
}

}  // namespace
}  // namespace morrowly::integration
