#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/sync/backend_client.h"

namespace morrowly::sync {

// The backend's REST table interface, called as the signed-in user. An access token
// the service calls expired is refreshed and the request sent once more.
class TableClient {
 public:
  using Done = std::function<void(Result<std::monostate>)>;
  using RowsDone = std::function<void(Result<nlohmann::json>)>;

  explicit TableClient(HttpClient& http, BackendClient& auth) : http_(http), auth_(auth) {}

  // Inserts the rows, or updates the row with the same `id` with the columns sent.
  // Every row must carry the same keys.
  void upsert(const std::string& table, const nlohmann::json& rows, Done done);
  // `query` is the filter, order and paging part of the URL, its values already encoded.
  void select(const std::string& table, const std::string& query, RowsDone done);

 private:
  struct Call {
    std::string method, path, body;
    std::vector<std::pair<std::string, std::string>> headers;
    std::function<void(Result<HttpResponse>)> done;
  };
  void send(Call call);
  void attempt(std::shared_ptr<Call> call, const std::string& token, bool retried);

  HttpClient& http_;
  BackendClient& auth_;
};

}  // namespace morrowly::sync
