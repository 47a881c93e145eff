/*
 * Decides how this process reaches a data folder: it tries the lock, else a window serving the
 * socket, and retries until the deadline.
 */
#include "platform/folder_claim.h"

#include <algorithm>
#include <thread>

#include "platform/channel_socket.h"
#include "platform/data_folder.h"

namespace morrowly::platform {

FolderClaim claimFolder(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
  if (auto made = createDataFolder(folder); !made) return Unlockable{made.error()};
  auto opened = FolderLock::open(folder);
  if (!opened) return Unlockable{opened.error()};
  FolderLock lock = std::move(opened.value());

  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + wait;
  std::chrono::milliseconds pause{1};
  for (;;) {
    if (lock.tryTake()) {
      // With the lock free, no window serves the folder: a socket file is a killed one's.
      removeChannelSocket(folder);
      return lock;
    }
    auto window = ChannelClient::connect(folder);
    // A failed connect ends the claim with its error. A null client means no window answered, so
    // the loop waits and retries.
    if (!window) return Error{window.error()};
    if (window.value()) return std::move(window.value());
    const auto now = Clock::now();
    if (now >= deadline) return FolderBusy{};
    // The pause doubles from 1 ms up to at most 50 ms and never runs past the deadline: 1, 2, 4, …
    // 32, 50, 50.
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds{50});
  }
}

}  // namespace morrowly::platform
