/*
 * Runs HTTP requests for the main thread on one libcurl worker. send records the callback under a
 * fresh number and queues a Transfer. The worker moves queued transfers into its multi handle,
 * drives them, and posts each finished response to the GLib main loop as an idle callback. That
 * callback finds the waiting callback by number and calls it there. Shared is kept alive by every
 * posted answer, so an answer that arrives after the client is gone is dropped.
 */
#include "platform/curl_http_client.h"

#include <curl/curl.h>
#include <glib.h>

namespace morrowly::platform {
namespace {

constexpr long kConnectTimeoutMs = 10'000;
constexpr long kTransferTimeoutMs = 60'000;

struct Transfer {
  std::uint64_t id;
  sync::HttpRequest request;
  sync::HttpResponse response;
  curl_slist* headers = nullptr;
  char error[CURL_ERROR_SIZE] = {};
};

// curl's write callback appends each chunk to the body; returning fewer bytes than size*count
// would make curl abort the transfer.
size_t collect(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.body.append(data, size * count);
  return size * count;
}

CURL* prepare(Transfer& t) {
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, t.request.method.c_str());
  // A body is attached for POST, or for any method that has one. Giving the size explicitly stops
  // curl from measuring it with strlen, so a body with zero bytes inside is sent whole.
  if (t.request.method == "POST" || !t.request.body.empty()) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
  }
  for (const auto& [name, value] : t.request.headers)
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  // curl would otherwise wait for a 100-continue on large bodies.
  t.headers = curl_slist_append(t.headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
  // A request's own timeout wins when it is positive; zero or less means the default. For example,
  // 5000 ms stays 5000, and 0 becomes 60000.
  const long timeoutMs = t.request.timeout.count() > 0 ? static_cast<long>(t.request.timeout.count())
                                                       : kTransferTimeoutMs;
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  return easy;
}

}  // namespace

// What the worker and the main loop share. It outlives the client while answers are
// still queued on the main loop, which then finds `closed` and drops them.
struct CurlHttpClient::Shared {
  std::mutex mutex;
  std::deque<std::unique_ptr<Transfer>> queued;
  bool stopping = false;
  bool closed = false;  // main thread only
  CURLM* multi = nullptr;
  CurlHttpClient* owner = nullptr;  // main thread only
};

namespace {

// One finished response on its way to the main loop. keep holds Shared alive until the idle
// callback has run and the destroy notify deletes the Answer.
struct Answer {
  std::shared_ptr<void> keep;
  std::uint64_t id;
  sync::HttpResponse response;
};

}  // namespace

CurlHttpClient::CurlHttpClient(PendingWork& pending) : pending_(pending), shared_(std::make_shared<Shared>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  shared_->multi = curl_multi_init();
  shared_->owner = this;
  worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  curl_multi_wakeup(shared_->multi);
  worker_.join();
  curl_multi_cleanup(shared_->multi);
  // Set after the worker is joined, so idle callbacks still queued see closed and drop their
  // answers. Each caller still waiting is counted off pending_ here instead, because its callback
  // is never reached.
  shared_->closed = true;
  for (std::size_t i = 0; i < waiting_.size(); ++i) pending_.end();
}

void CurlHttpClient::send(sync::HttpRequest request, std::function<void(sync::HttpResponse)> done) {
  const std::uint64_t id = nextId_++;
  waiting_.emplace(id, std::move(done));
  pending_.begin();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->queued.push_back(std::make_unique<Transfer>(Transfer{id, std::move(request), {}}));
  }
  // Wakes curl_multi_poll at once instead of after its one-second limit, so the worker picks up
  // the new transfer.
  curl_multi_wakeup(shared_->multi);
}

void CurlHttpClient::run() {
  std::shared_ptr<Shared> shared = shared_;
  std::map<CURL*, std::unique_ptr<Transfer>> active;
  while (true) {
    {
      std::lock_guard lock(shared->mutex);
      // Checked under the mutex before queued transfers are taken, so once stopping is set nothing
      // new is added; transfers still in active are torn down after the loop.
      if (shared->stopping) break;
      while (!shared->queued.empty()) {
        auto t = std::move(shared->queued.front());
        shared->queued.pop_front();
        CURL* easy = prepare(*t);
        curl_multi_add_handle(shared->multi, easy);
        active.emplace(easy, std::move(t));
      }
    }
    int running = 0;
    curl_multi_perform(shared->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(shared->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      CURL* easy = msg->easy_handle;
      auto node = active.extract(easy);
      Transfer& t = *node.mapped();
      if (msg->data.result == CURLE_OK) {
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t.response.status);
      } else {
        t.response.status = 0;
        t.response.body.clear();
        // The error buffer's message is preferred. It is empty when curl wrote none, and then
        // curl's generic text for the code is used.
        t.response.transportError = t.error[0] ? t.error : curl_easy_strerror(msg->data.result);
      }
      curl_multi_remove_handle(shared->multi, easy);
      curl_easy_cleanup(easy);
      curl_slist_free_all(t.headers);
      auto* answer = new Answer{shared, t.id, std::move(t.response)};
      g_idle_add_full(
          G_PRIORITY_DEFAULT,
          [](gpointer data) -> gboolean {
            auto* a = static_cast<Answer*>(data);
            auto* s = static_cast<Shared*>(a->keep.get());
            if (!s->closed) {
              CurlHttpClient* self = s->owner;
              auto it = self->waiting_.find(a->id);
              if (it != self->waiting_.end()) {
                auto done = std::move(it->second);
                self->waiting_.erase(it);
                done(std::move(a->response));
                // Counted down after the callback, so a request it chains keeps the count up.
                self->pending_.end();
              }
            }
            return G_SOURCE_REMOVE;
          },
          answer, [](gpointer data) { delete static_cast<Answer*>(data); });
    }
    // Sleeps until a socket is ready or a wakeup comes, for at most 1000 ms.
    curl_multi_poll(shared->multi, nullptr, 0, 1000, nullptr);
  }
  for (auto& [easy, t] : active) {
    curl_multi_remove_handle(shared->multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(t->headers);
  }
}

}  // namespace morrowly::platform
