/*
 * Reads sessions from auth answers and from the stored JSON, writes the stored form and builds the
 * token-free public view. Both readers require non-empty tokens and a user with a string id, or
 * give nullopt.
 */
#include "core/sync/session.h"

#include "core/base/bounded_json.h"

namespace morrowly::sync {
namespace {

// A missing, non-string or empty value counts as absent.
std::optional<std::string> text(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string Session::userId() const {
  return user.is_object() && user.contains("id") && user["id"].is_string() ? user["id"].get<std::string>() : "";
}

std::optional<Session> sessionFromAnswer(const nlohmann::json& answer, time::Instant now) {
  if (!answer.is_object()) return std::nullopt;
  auto access = text(answer, "access_token");
  auto refresh = text(answer, "refresh_token");
  if (!access || !refresh) return std::nullopt;
  Session session;
  // expires_in is preferred, counted from now: 3600 gives now plus 3,600,000 ms. The fallback
  // expires_at is absolute seconds; any fraction of a millisecond is dropped.
  if (answer.contains("expires_in") && answer["expires_in"].is_number()) {
    session.expiresAt = now.plusMs(static_cast<std::int64_t>(answer["expires_in"].get<double>() * 1000));
  } else if (answer.contains("expires_at") && answer["expires_at"].is_number()) {
    session.expiresAt = time::Instant{static_cast<std::int64_t>(answer["expires_at"].get<double>() * 1000)};
  } else {
    return std::nullopt;
  }
  session.accessToken = std::move(*access);
  session.refreshToken = std::move(*refresh);
  session.tokenType = text(answer, "token_type").value_or("bearer");
  session.user = answer.value("user", nlohmann::json::object());
  // Tokens without a user id make no session, since the sync needs that id.
  if (session.userId().empty()) return std::nullopt;
  return session;
}

std::string storedSession(const Session& session) {
  // The expiry is stored in milliseconds under expires_at_ms, which sessionFromStored requires as
  // an integer.
  return nlohmann::json{{"access_token", session.accessToken},
                        {"refresh_token", session.refreshToken},
                        {"token_type", session.tokenType},
                        {"expires_at_ms", session.expiresAt.ms},
                        {"user", session.user}}
      .dump();
}

std::optional<Session> sessionFromStored(const std::string& stored) {
  const auto doc = parseBoundedJson(stored);
  if (!doc.is_object() || !doc.contains("expires_at_ms") || !doc["expires_at_ms"].is_number_integer())
    return std::nullopt;
  auto access = text(doc, "access_token");
  auto refresh = text(doc, "refresh_token");
  if (!access || !refresh) return std::nullopt;
  Session session;
  session.accessToken = std::move(*access);
  session.refreshToken = std::move(*refresh);
  session.tokenType = text(doc, "token_type").value_or("bearer");
  session.expiresAt = time::Instant{doc["expires_at_ms"].get<std::int64_t>()};
  session.user = doc.value("user", nlohmann::json::object());
  // A stored session whose user lost its id is refused like an unreadable one.
  if (session.userId().empty()) return std::nullopt;
  return session;
}

nlohmann::json publicView(const Session& session) {
  // expires_at is shown in whole seconds: 1,700,000,123,456 ms becomes 1,700,000,123.
  return {{"token_type", session.tokenType}, {"expires_at", session.expiresAt.ms / 1000}, {"user", session.user}};
}

}  // namespace morrowly::sync
