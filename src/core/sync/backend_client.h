#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/base/services.h"
#include "core/sync/backend_config.h"
#include "core/sync/http_client.h"
#include "core/sync/secret_store.h"
#include "core/sync/session.h"

namespace morrowly::sync {

// The hosted backend's auth service: signs in and out, keeps the session in the secret
// store, restores it at start and refreshes the access token before it expires. Every
// change of the session is reported to the subscribers.
class BackendClient {
 public:
  // An answer to a sign-up or sign-in: the service's message, or nullopt on success.
  using AuthDone = std::function<void(std::optional<std::string> error)>;
  using TokenDone = std::function<void(Result<std::string> token)>;
  using Listener = std::function<void(const Session* session)>;

  BackendClient(Services& services, HttpClient& http, SecretStore& secrets, BackendConfig config);
  ~BackendClient();
  BackendClient(const BackendClient&) = delete;
  BackendClient& operator=(const BackendClient&) = delete;

  // Reads the stored session (refreshing it first when it is about to expire) and
  // reports it, or reports that there is none.
  void restore();
  void signUp(const std::string& email, const std::string& password, AuthDone done);
  void signIn(const std::string& email, const std::string& password, AuthDone done);
  // Signs this machine out at the service and forgets the stored session; a failure at
  // the service is not reported, the session is forgotten all the same.
  void signOut(std::function<void()> done);
  void getUser(std::function<void(Result<nlohmann::json>)> done);

  // A usable access token, refreshed first when it is about to expire.
  void accessToken(TokenDone done);
  // The service refused `rejected` as expired: refresh (once, however many ask) and
  // give the new token.
  void refreshAfterRejection(const std::string& rejected, TokenDone done);

  void subscribe(Listener listener) { listeners_.push_back(std::move(listener)); }
  const Session* session() const { return session_ ? &*session_ : nullptr; }
  const BackendConfig& config() const { return config_; }
  // A request to the backend with the key, the JSON type and, when given, the bearer token.
  HttpRequest request(std::string method, const std::string& path, std::string body, const std::string& token) const;

 private:
  void authenticate(const std::string& path, nlohmann::json body, bool sessionRequired, AuthDone done);
  void refresh(std::function<void(bool)> done);
  void finishRefresh(bool ok);
  void adopt(Session session, std::function<void()> then);
  void dropSession();
  void report();

  Services& services_;
  HttpClient& http_;
  SecretStore& secrets_;
  BackendConfig config_;
  std::optional<Session> session_;
  // Grows whenever the session is replaced or dropped, so late answers for an older
  // session are ignored.
  std::uint64_t generation_ = 0;
  bool refreshing_ = false;
  std::vector<std::function<void(bool)>> refreshWaiters_;
  std::vector<Listener> listeners_;
  Scheduler::TimerId refreshTimer_ = 0;
};

// The text every account call answers when the build names no backend.
inline constexpr const char* kNoBackendMessage =
    "Accounts are not available: this build of Morrowly has no backend configured.";

}  // namespace morrowly::sync
