#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/result.h"
#include "platform/verb_result.h"

typedef struct _GSocket GSocket;

namespace morrowly::platform {

// One request to the window that holds a data folder, from another process of its user.
class ChannelClient {
 public:
  // Connects to the folder's socket: the client; none when no window takes the connection
  // now (no socket file yet, one left by a window that has gone, or a busy window's full
  // queue); an error when waiting cannot mend it, such as a listener that is not this user's.
  static Result<std::unique_ptr<ChannelClient>> connect(const std::filesystem::path& folder);
  ~ChannelClient();
  ChannelClient(const ChannelClient&) = delete;
  ChannelClient& operator=(const ChannelClient&) = delete;

  // Sends the verb (none brings the window forward) and waits for the whole answer, at
  // most `patience` without hearing from the window.
  Result<VerbResult> exchange(const std::vector<std::string>& verb, std::chrono::seconds patience);

 private:
  explicit ChannelClient(GSocket* socket) : socket_(socket) {}
  GSocket* socket_;
};

}  // namespace morrowly::platform
