#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/data_folder.h"
#include "sync_fixture.h"

namespace morrowly::integration {
namespace {

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// One refresh by the machine, when its access token is inside the refresh margin.
void refreshOnce(Machine& m) {
  bool done = false;
  m.client().accessToken([&](const Result<std::string>&) { done = true; });
  m.runUntil([&] { return done; });
}

TEST_F(SyncTest, NoPasswordOrTokenReachesALogTheConsoleOrTheDatabase) {
  const std::string canary = "canary-PW-5f1e7c";
  std::vector<std::string> secrets = {canary};
  std::vector<std::string> console;
  {
    Machine a(temp / "a", backend.config());
    EXPECT_TRUE(a.signIn(email, canary).has_value());  // no such account yet: refused
    ASSERT_EQ(a.signUp(email, canary), std::nullopt);
    a.tasks().addTask(titled("Secretless"));
    EXPECT_EQ(a.syncNow(), "synced");
    secrets.push_back(a.client().session()->accessToken);
    secrets.push_back(a.client().session()->refreshToken);

    // Force a refresh, and a failing run, so their messages are in the console too.
    backend.control("/_double/expire-tokens");
    EXPECT_EQ(a.syncNow(), "synced");
    secrets.push_back(a.client().session()->accessToken);
    secrets.push_back(a.client().session()->refreshToken);
    backend.faults({{"failNext", 3}});
    EXPECT_EQ(a.syncNow(), "error");
    backend.faults({});

    // The session lives in the file only its owner may read.
    struct stat info {};
    ASSERT_EQ(::stat((temp / "a" / "session.secret").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    console = a.console().lines;
  }
  ASSERT_NE(secrets[1], secrets[3]);
  const std::string database = fileBytes(platform::databaseFile(temp / "a")) +
                               fileBytes(temp / "a" / "morrowly.db-wal");
  const std::string log = backend.log();
  for (const auto& secret : secrets) {
    EXPECT_EQ(database.find(secret), std::string::npos);
    EXPECT_EQ(log.find(secret), std::string::npos);
    for (const auto& line : console) EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
}

TEST_F(SyncTest, ARotatedRefreshTokenIsStoredBeforeUseAndTheOldOneIsSpent) {
  backend.settings({{"accessTtlSeconds", 60}});  // inside the refresh margin at once
  Machine a(temp / "a", backend.config());
  ASSERT_EQ(a.signUp(email, password), std::nullopt);
  a.settle();
  const std::string first = a.client().session()->refreshToken;
  EXPECT_EQ(a.syncNow(), "synced");
  const std::string second = a.client().session()->refreshToken;
  ASSERT_NE(first, second);
  const std::string stored = fileBytes(temp / "a" / "session.secret");
  EXPECT_NE(stored.find(second), std::string::npos);
  EXPECT_EQ(stored.find(first), std::string::npos);

  // Presenting the spent one again starts no second chain: it answers with the current one.
  const auto reuse = backend.request("POST", "/auth/v1/token?grant_type=refresh_token", {{"refresh_token", first}}, "");
  EXPECT_EQ(reuse["refresh_token"], second);
}

// A spent refresh token comes back within the reuse interval when refreshes race, and
// the current one's parent when an answer was lost. Any other reuse looks like a
// stolen token: the session ends, also for the machine that holds the current token.
TEST_F(SyncTest, ASpentRefreshTokenReusedLateEndsTheSession) {
  backend.settings({{"accessTtlSeconds", 60}});  // inside the refresh margin at once
  Machine a(temp / "a", backend.config());
  ASSERT_EQ(a.signUp(email, password), std::nullopt);
  a.settle();
  std::vector<std::string> chain = {a.client().session()->refreshToken};
  for (int i = 0; i < 2; ++i) {
    refreshOnce(a);
    chain.push_back(a.client().session()->refreshToken);
  }
  const auto refreshWith = [&](const std::string& token, long* status = nullptr) {
    return backend.request("POST", "/auth/v1/token?grant_type=refresh_token", {{"refresh_token", token}}, "", status);
  };
  EXPECT_EQ(refreshWith(chain[0])["refresh_token"], chain[2]);  // within the interval

  backend.settings({{"refreshReuseSeconds", 0}});               // from now on every reuse is late
  EXPECT_EQ(refreshWith(chain[1])["refresh_token"], chain[2]);  // the parent
  long status = 0;
  EXPECT_EQ(refreshWith(chain[0], &status)["error_code"], "refresh_token_already_used");
  EXPECT_EQ(status, 400);

  a.syncNow();
  EXPECT_EQ(a.session().status(), sync::SessionStatus::SignedOut);
}

}  // namespace
}  // namespace morrowly::integration
