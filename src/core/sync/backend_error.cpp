/*
 * Turns a failed backend response into one line of text. It uses the transport's reason when
 * nothing answered, else the first non-empty string among four error keys. Failing that, it uses
 * the body's JSON text, else the status code.
 */
#include "core/sync/backend_error.h"

#include <nlohmann/json.hpp>

#include "core/base/bounded_json.h"

namespace morrowly::sync {

std::string backendErrorMessage(const HttpResponse& response) {
  if (!response.answered()) return response.transportError.empty() ? "Network request failed" : response.transportError;
  const auto body = parseBoundedJson(response.body);
  if (body.is_object()) {
    for (const char* key : {"msg", "message", "error_description", "error"}) {
      const auto it = body.find(key);
      if (it != body.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    }
  }
  // When dumping, invalid UTF-8 in the body's strings is replaced rather than throwing.
  if (!body.is_discarded() && !body.is_null())
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // A proxy's page or an empty answer: say what happened without echoing markup.
  return "The server answered with HTTP status " + std::to_string(response.status);
}

}  // namespace morrowly::sync
