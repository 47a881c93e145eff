#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace morrowly::sync {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // How long the whole exchange may take; zero leaves the client's own limit.
  std::chrono::milliseconds timeout{0};
};

// status 0 means no answer arrived (connection refused, dropped, timed out); then
// transportError says why.
struct HttpResponse {
  long status = 0;
  std::string body;
  std::string transportError;

  bool answered() const { return status != 0; }
  bool ok() const { return status >= 200 && status < 300; }
  // A failure worth trying again later: no answer, or a server fault.
  bool retryable() const { return status == 0 || status >= 500; }
};

// Requests run off the main thread; `done` is called on the main loop, once, unless
// the client is destroyed first.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void send(HttpRequest request, std::function<void(HttpResponse)> done) = 0;
};

// Percent-encodes a value for a URL query (every byte but unreserved characters).
std::string encodeQueryValue(std::string_view value);

}  // namespace morrowly::sync
