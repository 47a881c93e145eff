/*
 * Mirrors the backend client's session as the status, user and token-free session the app watches.
 * Every report from the client runs apply, which replaces all three and bumps the revision.
 * Sign-in, sign-up and sign-out pass straight to the client, and their effect arrives back through
 * the same report.
 */
#include "core/sync/session_store.h"

namespace morrowly::sync {

const char* statusName(SessionStatus status) {
  switch (status) {
    case SessionStatus::Loading: return "loading";
    case SessionStatus::SignedIn: return "signedIn";
    case SessionStatus::SignedOut: return "signedOut";
  }
  // Reached only by a value outside the enum.
  return "signedOut";
}

SessionStore::SessionStore(Services& services, BackendClient& client)
    : client_(client), notifier_(services.events, "session") {
  // The client's reports start at restore, so the status stays Loading until the first one
  // arrives.
  client_.subscribe([this](const Session* session) { apply(session); });
}

std::string SessionStore::userId() const {
  return user_.is_object() && user_.contains("id") && user_["id"].is_string() ? user_["id"].get<std::string>() : "";
}

nlohmann::json SessionStore::state() const {
  return {{"status", statusName(status_)}, {"user", user_}, {"session", session_}};
}

void SessionStore::signUp(const std::string& email, const std::string& password, BackendClient::AuthDone done) {
  client_.signUp(email, password, std::move(done));
}

void SessionStore::signIn(const std::string& email, const std::string& password, BackendClient::AuthDone done) {
  client_.signIn(email, password, std::move(done));
}

void SessionStore::signOut(std::function<void()> done) { client_.signOut(std::move(done)); }

void SessionStore::apply(const Session* session) {
  const auto before = status_;
  // The old user id is read before user_ is overwritten, so a switch to another account counts as
  // a change.
  const auto beforeUser = userId();
  session_ = session ? publicView(*session) : nlohmann::json();
  user_ = session ? session->user : nlohmann::json();
  status_ = session ? SessionStatus::SignedIn : SessionStatus::SignedOut;
  // The revision rises on every report, a refresh included, since the session's expiry has
  // changed.
  notifier_.changed();
  // A refresh keeps the status; only a real change of status or user wakes the sync.
  if (status_ != before || userId() != beforeUser) {
    for (const auto& listener : listeners_) listener(status_);
  }
}

}  // namespace morrowly::sync
