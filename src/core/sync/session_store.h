#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/store_document.h"
#include "core/sync/backend_client.h"

namespace morrowly::sync {

enum class SessionStatus { Loading, SignedIn, SignedOut };

const char* statusName(SessionStatus status);

// What the rest of the app watches of the account: "loading" until the backend client
// first answers, then "signedIn" or "signedOut" as it reports.
class SessionStore {
 public:
  SessionStore(Services& services, BackendClient& client);

  SessionStatus status() const { return status_; }
  std::string userId() const;
  // {status, user, session}; the session without its tokens.
  nlohmann::json state() const;
  std::uint64_t revision() const { return notifier_.revision(); }

  void signUp(const std::string& email, const std::string& password, BackendClient::AuthDone done);
  void signIn(const std::string& email, const std::string& password, BackendClient::AuthDone done);
  void signOut(std::function<void()> done);

  // Called after every status change, with the new status.
  void subscribe(std::function<void(SessionStatus)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  void apply(const Session* session);

  BackendClient& client_;
  state::ChangeNotifier notifier_;
  SessionStatus status_ = SessionStatus::Loading;
  nlohmann::json user_;
  nlohmann::json session_;
  std::vector<std::function<void(SessionStatus)>> listeners_;
};

}  // namespace morrowly::sync
