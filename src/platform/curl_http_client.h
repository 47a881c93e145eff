#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "core/sync/http_client.h"
#include "platform/pending_work.h"

namespace morrowly::platform {

// HTTP with libcurl on one worker thread that runs every transfer at once; answers are
// handed to the GLib main loop and only there reach the callers.
class CurlHttpClient : public sync::HttpClient {
 public:
  explicit CurlHttpClient(PendingWork& pending);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void send(sync::HttpRequest request, std::function<void(sync::HttpResponse)> done) override;

 private:
  struct Shared;
  void run();

  PendingWork& pending_;
  std::shared_ptr<Shared> shared_;
  // Main thread only: the callers waiting, by request number.
  std::map<std::uint64_t, std::function<void(sync::HttpResponse)>> waiting_;
  std::uint64_t nextId_ = 1;
  std::thread worker_;
};

}  // namespace morrowly::platform
