/*
 * Reads and writes the backend's tables with the session's token. upsert and select build a Call,
 * and send first gets a token. attempt then sends the Call, and after one 401 it asks for a fresh
 * token and sends it once more.
 */
#include "core/sync/table_client.h"

#include "core/base/bounded_json.h"
#include "core/sync/backend_error.h"

namespace morrowly::sync {
namespace {

std::string failure(const HttpResponse& response) {
  const std::string message = backendErrorMessage(response);
  // An answered failure is prefixed with its status, as in "HTTP 409: " and the message; a
  // transport failure keeps the bare reason.
  return response.answered() ? "HTTP " + std::to_string(response.status) + ": " + message : message;
}

}  // namespace

void TableClient::upsert(const std::string& table, const nlohmann::json& rows, Done done) {
  // on_conflict=id with merge-duplicates updates rows whose id exists instead of refusing them;
  // return=minimal means no body is expected.
  send({"POST",
        "/rest/v1/" + table + "?on_conflict=id",
        rows.dump(),
        {{"Prefer", "resolution=merge-duplicates,return=minimal"}},
        [done](Result<HttpResponse> r) {
          if (r) done(std::monostate{});
          else done(Error{r.error()});
        }});
}

void TableClient::select(const std::string& table, const std::string& query, RowsDone done) {
  send({"GET", "/rest/v1/" + table + "?" + query, "", {}, [done](Result<HttpResponse> r) {
          if (!r) {
            done(Error{r.error()});
            return;
          }
          auto rows = parseBoundedJson(r.value().body);
          if (!rows.is_array()) done(Error{"The service answered a select with something other than a list of rows"});
          else done(std::move(rows));
        }});
}

void TableClient::send(Call call) {
  // The Call is shared so that the token callback and a retry after a refresh all use the same
  // one.
  auto shared = std::make_shared<Call>(std::move(call));
  auth_.accessToken([this, shared](Result<std::string> token) {
    if (token) attempt(shared, token.value(), false);
    else shared->done(Error{token.error()});
  });
}

void TableClient::attempt(std::shared_ptr<Call> call, const std::string& token, bool retried) {
  HttpRequest request = auth_.request(call->method, call->path, call->body, token);
  for (const auto& header : call->headers) request.headers.push_back(header);
  http_.send(std::move(request), [this, call, token, retried](HttpResponse response) {
    if (response.ok()) {
      call->done(std::move(response));
    } else if (response.status == 401 && !retried) {
      auth_.refreshAfterRejection(token, [this, call](Result<std::string> fresh) {
        if (fresh) attempt(call, fresh.value(), true);
        else call->done(Error{fresh.error()});
      });
    } else {
      call->done(Error{failure(response)});
    }
  });
}

}  // namespace morrowly::sync
