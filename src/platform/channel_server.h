#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/result.h"
#include "platform/verb_result.h"

typedef struct _GCancellable GCancellable;
typedef struct _GObject GObject;
typedef struct _GSocketConnection GSocketConnection;
typedef struct _GSocketService GSocketService;

namespace morrowly::platform {

// The window's side of a data folder's channel: requests from the folder's other processes,
// served on the GLib main loop so an answer that takes a while (a network call) never
// stalls the window.
class ChannelServer {
 public:
  // Answers a request: exactly once, now or later on the main loop.
  using Reply = std::function<void(VerbResult)>;
  // Gets each request's verb (empty: come forward) and how to answer it.
  using Handler = std::function<void(std::vector<std::string> verb, Reply reply)>;

  // Listens on the folder's socket, owner-only. The caller holds the folder's lock, so a
  // socket file already there is a gone window's and is replaced.
  static Result<std::unique_ptr<ChannelServer>> open(const std::filesystem::path& folder, Handler handler);
  // Stops listening and removes the socket file; requests being read are dropped.
  ~ChannelServer();
  ChannelServer(const ChannelServer&) = delete;
  ChannelServer& operator=(const ChannelServer&) = delete;

 private:
  ChannelServer(std::filesystem::path folder, GSocketService* service, Handler handler);
  static int onIncoming(GSocketService* service, GSocketConnection* connection, GObject* source, void* self);

  std::filesystem::path folder_;
  GSocketService* service_;
  GCancellable* cancellable_;
  // Requests still being read hold it weakly: one that ends after the server does is dropped.
  std::shared_ptr<const Handler> handler_;
};

}  // namespace morrowly::platform
