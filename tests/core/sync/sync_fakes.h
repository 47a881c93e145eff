#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/sync/http_client.h"
#include "core/sync/network_state.h"
#include "core/sync/secret_store.h"

namespace morrowly::fakes {

// Records requests and answers them only when the test says so, like a network that
// answers later on the main loop.
class FakeHttp : public sync::HttpClient {
 public:
  struct Pending {
    sync::HttpRequest request;
    std::function<void(sync::HttpResponse)> done;
  };
  void send(sync::HttpRequest request, std::function<void(sync::HttpResponse)> done) override {
    sent.push_back(request);
    pending.push_back({std::move(request), std::move(done)});
  }
  // Answers the oldest request still waiting.
  void answer(long status, std::string body) {
    auto next = std::move(pending.front());
    pending.pop_front();
    next.done({status, std::move(body), status == 0 ? "Couldn't connect to server" : ""});
  }
  const sync::HttpRequest& last() const { return sent.back(); }
  std::string header(const sync::HttpRequest& r, const std::string& name) const {
    for (const auto& [n, v] : r.headers)
      if (n == name) return v;
    return "";
  }

  std::vector<sync::HttpRequest> sent;
  std::deque<Pending> pending;
};

// Keeps the secret in memory; every call answers at once. `log` records the order of
// saves and clears.
class FakeSecrets : public sync::SecretStore {
 public:
  void load(std::function<void(std::optional<std::string>)> done) override { done(secret); }
  void save(std::string value, std::function<void(bool)> done) override {
    log.push_back("save");
    secret = std::move(value);
    done(true);
  }
  void clear(std::function<void()> done) override {
    log.push_back("clear");
    secret.reset();
    done();
  }
  std::optional<std::string> secret;
  std::vector<std::string> log;
};

class FakeNetwork : public sync::NetworkState {
 public:
  bool online() const override { return online_; }
  void subscribe(std::function<void(bool)> listener) override { listeners_.push_back(std::move(listener)); }
  void set(bool online) {
    online_ = online;
    for (const auto& l : listeners_) l(online);
  }

 private:
  bool online_ = true;
  std::vector<std::function<void(bool)>> listeners_;
};

}  // namespace morrowly::fakes
