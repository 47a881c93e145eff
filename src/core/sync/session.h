#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/time/instant.h"

namespace morrowly::sync {

// A signed-in session. The tokens never leave the backend client and the secret
// store: the face and the console see `publicView` only.
struct Session {
  std::string accessToken;
  std::string refreshToken;
  std::string tokenType = "bearer";
  // When the access token stops working, on this machine's clock: counted from
  // `expires_in` at arrival, so a skewed clock cannot make a dead token look fresh.
  time::Instant expiresAt;
  nlohmann::json user;  // the backend's user record

  std::string userId() const;
  bool expiresWithin(time::Instant now, std::int64_t ms) const { return expiresAt.ms - now.ms <= ms; }
};

// A session from an auth answer: only when `access_token`, `refresh_token` and
// `expires_in` (or `expires_at`) are all there; a bare user record is no session.
std::optional<Session> sessionFromAnswer(const nlohmann::json& answer, time::Instant now);

// The stored form kept by the secret store, and back.
std::string storedSession(const Session& session);
std::optional<Session> sessionFromStored(const std::string& text);

// What the face may see: everything but the tokens.
nlohmann::json publicView(const Session& session);

}  // namespace morrowly::sync
