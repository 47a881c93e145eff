#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "core/base/result.h"
#include "platform/channel_client.h"
#include "platform/folder_lock.h"

namespace morrowly::platform {

// The folder cannot hold a lock (it cannot be created, or is not this user's to write), so
// nothing can be stored there either: a run goes ahead and storage reports why.
struct Unlockable {
  std::string reason;
};

// Another process kept the folder for the whole wait.
struct FolderBusy {};

// How a process gets at a data folder: as its one writer, holding its lock; through the
// window that holds it; without a lock; or not at all.
using FolderClaim = std::variant<FolderLock, std::unique_ptr<ChannelClient>, Unlockable, FolderBusy, Error>;

// Takes the folder's lock, or connects to the window that holds it. While another process
// holds it without serving the socket (another command-line run, or a window still
// opening), waits up to `wait` and tries again.
FolderClaim claimFolder(const std::filesystem::path& folder, std::chrono::milliseconds wait);

}  // namespace morrowly::platform
