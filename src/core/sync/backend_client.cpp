/*
 * Sends the backend's auth calls and keeps the single session. Sign-in, sign-up and refresh
 * answers go through adopt, which saves the tokens to the secret store before using them and
 * reporting to the listeners. Sign-out and a refused refresh go through dropSession. The periodic
 * timer and accessToken start refreshes before expiry; refresh joins concurrent callers into one
 * request, and finishRefresh answers them all. generation_ rises on every adopt and drop, so
 * answers begun under an older session are ignored.
 */
#include "core/sync/backend_client.h"

#include "core/base/bounded_json.h"
#include "core/sync/backend_error.h"

namespace morrowly::sync {
namespace {

// Refresh when the token has less than this left, as the official clients do.
constexpr std::int64_t kRefreshMarginMs = 90'000;
// Checked every 30 s against the 90 s margin, a refresh starts with about 60 to 90 s of the token
// left, unless one is already running.
constexpr auto kRefreshCheckPeriod = std::chrono::milliseconds(30'000);

}  // namespace

BackendClient::BackendClient(Services& services, HttpClient& http, SecretStore& secrets, BackendConfig config)
    : services_(services), http_(http), secrets_(secrets), config_(std::move(config)) {
  // Without a backend there is nothing to refresh, so no timer is set and refreshTimer_ stays 0.
  if (config_.configured()) {
    refreshTimer_ = services_.scheduler.every(kRefreshCheckPeriod, [this] {
      if (session_ && !refreshing_ && session_->expiresWithin(services_.clock.now(), kRefreshMarginMs))
        refresh([](bool) {});
    });
  }
}

BackendClient::~BackendClient() {
  // The timer's callback holds this, so it must not fire once the client is gone.
  if (refreshTimer_) services_.scheduler.cancel(refreshTimer_);
}

HttpRequest BackendClient::request(std::string method, const std::string& path, std::string body,
                                   const std::string& token) const {
  HttpRequest r{std::move(method), config_.url + path, {}, std::move(body)};
  r.headers.emplace_back("apikey", config_.key);
  r.headers.emplace_back("X-Supabase-Api-Version", "2024-01-01");
  // Content-Type is added only with a body, and Authorization only with a token; auth calls pass
  // an empty token and go with the key alone.
  if (!r.body.empty()) r.headers.emplace_back("Content-Type", "application/json");
  if (!token.empty()) r.headers.emplace_back("Authorization", "Bearer " + token);
  return r;
}

void BackendClient::restore() {
  if (!config_.configured()) {
    report();
    return;
  }
  secrets_.load([this](std::optional<std::string> stored) {
    session_ = stored ? sessionFromStored(*stored) : std::nullopt;
    if (stored && !session_) services_.console.warn("The stored session could not be read; signed out");
    // A session with more than the margin left is taken with no request, and no session is
    // reported as signed out.
    if (!session_ || !session_->expiresWithin(services_.clock.now(), kRefreshMarginMs)) {
      report();
      return;
    }
    // A dropped session has been reported already; a kept one is reported here.
    refresh([this](bool ok) {
      if (!ok && session_) report();
    });
  });
}

// Sign-up may succeed without a session: the caller hears nullopt either way and learns of a
// session only through the listeners.
void BackendClient::signUp(const std::string& email, const std::string& password, AuthDone done) {
  authenticate("/auth/v1/signup", {{"email", email}, {"password", password}, {"data", nlohmann::json::object()}},
               /*sessionRequired=*/false, std::move(done));
}

void BackendClient::signIn(const std::string& email, const std::string& password, AuthDone done) {
  authenticate("/auth/v1/token?grant_type=password", {{"email", email}, {"password", password}},
               /*sessionRequired=*/true, std::move(done));
}

void BackendClient::authenticate(const std::string& path, nlohmann::json body, bool sessionRequired, AuthDone done) {
  if (!config_.configured()) {
    done(kNoBackendMessage);
    return;
  }
  http_.send(request("POST", path, body.dump(), ""), [this, sessionRequired, done](HttpResponse response) {
    if (!response.ok()) {
      done(backendErrorMessage(response));
      return;
    }
    const auto answer = parseBoundedJson(response.body);
    auto session = sessionFromAnswer(answer, services_.clock.now());
    if (!session) {
      // A sign-up that awaits confirmation answers with a bare user: no session yet.
      if (sessionRequired) done("The service answered without a session");
      else done(std::nullopt);
      return;
    }
    // Success is answered only after adopt has stored the tokens and told the listeners, so done
    // sees the new session unless a sign-out came in between.
    adopt(std::move(*session), [done] { done(std::nullopt); });
  });
}

void BackendClient::signOut(std::function<void()> done) {
  if (!session_) {
    // A stored session may remain even when none is in memory, for example one that could not be
    // read, so the store is cleared.
    secrets_.clear(std::move(done));
    return;
  }
  // Only this machine's session ends; the user's other machines stay signed in.
  const std::string token = session_->accessToken;
  // The token is copied first because dropSession empties session_. Dropping before the request
  // ends the session here whatever the service answers.
  dropSession();
  http_.send(request("POST", "/auth/v1/logout?scope=local", "", token), [done](HttpResponse) { done(); });
}

void BackendClient::getUser(std::function<void(Result<nlohmann::json>)> done) {
  accessToken([this, done](Result<std::string> token) {
    if (!token) {
      done(Error{token.error()});
      return;
    }
    http_.send(request("GET", "/auth/v1/user", "", token.value()), [done](HttpResponse response) {
      if (!response.ok()) {
        done(Error{backendErrorMessage(response)});
        return;
      }
      auto user = parseBoundedJson(response.body);
      if (!user.is_object()) done(Error{"The service answered without a user"});
      else done(std::move(user));
    });
  });
}

void BackendClient::accessToken(TokenDone done) {
  if (!session_) {
    done(Error{"Not signed in"});
    return;
  }
  // With the 90 s margin, a token with 5 minutes left is given at once, and one with 60 s left is
  // refreshed first.
  if (!session_->expiresWithin(services_.clock.now(), kRefreshMarginMs)) {
    done(session_->accessToken);
    return;
  }
  // expiresWithin(now, 0) holds only once the token has expired. So with 60 s left and a failed
  // retryable refresh, the old token is still given.
  refresh([this, done](bool ok) {
    // A failed refresh of a token that still works leaves it usable until it expires.
    if (session_ && (ok || !session_->expiresWithin(services_.clock.now(), 0))) done(session_->accessToken);
    else done(Error{session_ ? "The session could not be refreshed" : "Not signed in"});
  });
}

void BackendClient::refreshAfterRejection(const std::string& rejected, TokenDone done) {
  if (!session_) {
    done(Error{"Not signed in"});
    return;
  }
  // Another caller has refreshed since this token was refused, so the current token is given with
  // no new request.
  if (session_->accessToken != rejected) {
    done(session_->accessToken);
    return;
  }
  // Unlike accessToken, a failed refresh gives no token here, because the service has already
  // refused the old one.
  refresh([this, done](bool ok) {
    if (ok && session_) done(session_->accessToken);
    else done(Error{session_ ? "The session could not be refreshed" : "Signed out: the session expired"});
  });
}

void BackendClient::refresh(std::function<void(bool)> done) {
  // If a refresh is in flight, the new waiter is answered when it finishes, and no second request
  // is sent.
  refreshWaiters_.push_back(std::move(done));
  if (refreshing_) return;
  if (!session_) {
    finishRefresh(false);
    return;
  }
  refreshing_ = true;
  // The request belongs to this generation; if the session is replaced or dropped before the
  // answer, the answer is ignored.
  const auto generation = generation_;
  const nlohmann::json body = {{"refresh_token", session_->refreshToken}};
  http_.send(request("POST", "/auth/v1/token?grant_type=refresh_token", body.dump(), ""),
             [this, generation](HttpResponse response) {
               if (generation != generation_) {
                 finishRefresh(false);
                 return;
               }
               if (response.ok()) {
                 auto answer = parseBoundedJson(response.body);
                 if (auto session = sessionFromAnswer(answer, services_.clock.now())) {
                   // refreshing_ stays true until the new tokens are saved, so callers arriving
                   // meanwhile wait instead of sending the spent refresh token.
                   adopt(std::move(*session), [this] { finishRefresh(true); });
                   return;
                 }
               }
               const std::string message = backendErrorMessage(response);
               // Retryable failures keep the session for the timer's next try. Any other answer
               // ends it, including a success without a readable session.
               if (response.retryable()) {
                 services_.console.warn("Refreshing the session failed, will retry: " + message);
               } else {
                 // The refresh token is spent or revoked: no later try can succeed.
                 services_.console.warn("The session ended: " + message);
                 dropSession();
               }
               finishRefresh(false);
             });
}

void BackendClient::finishRefresh(bool ok) {
  refreshing_ = false;
  // The list is moved out before the callbacks run, so a waiter that calls refresh again queues
  // into a fresh list.
  auto waiters = std::move(refreshWaiters_);
  refreshWaiters_.clear();
  for (auto& waiter : waiters) waiter(ok);
}

void BackendClient::adopt(Session session, std::function<void()> then) {
  // Raising generation_ before the save makes any refresh answer for the replaced session be
  // ignored.
  const auto generation = ++generation_;
  const std::string stored = storedSession(session);
  // The new refresh token is written before anything uses it: the old one is spent.
  secrets_.save(stored, [this, generation, session = std::move(session), then](bool saved) mutable {
    if (generation != generation_) {
      // Signed out while the save ran: make sure it does not outlive the sign-out.
      secrets_.clear([] {});
      // then still runs so the waiting refresh or sign-in is answered; session_ stays as the
      // sign-out left it.
      then();
      return;
    }
    if (!saved) services_.console.warn("The session could not be stored; it lasts until Morrowly quits");
    session_ = std::move(session);
    report();
    then();
  });
}

void BackendClient::dropSession() {
  // Raising generation_ makes pending refresh answers and saves begun for the dropped session be
  // discarded.
  ++generation_;
  session_.reset();
  secrets_.clear([] {});
  report();
}

void BackendClient::report() {
  for (const auto& listener : listeners_) listener(session());
}

}  // namespace morrowly::sync
