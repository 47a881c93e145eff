#pragma once

#include <filesystem>

#include "core/base/result.h"

typedef struct _GSocketAddress GSocketAddress;

namespace morrowly::platform {

// The socket beside the database on which the window that holds the folder's lock answers
// the folder's other processes.
inline std::filesystem::path channelSocket(const std::filesystem::path& folder) { return folder / "morrowly.sock"; }

// The address of a folder's socket. A socket's path must fit a few more than a hundred
// bytes; a deeper folder is reached through an open descriptor of it instead.
class ChannelAddress {
 public:
  static Result<ChannelAddress> of(const std::filesystem::path& folder);
  ChannelAddress(ChannelAddress&& other) noexcept;
  ChannelAddress& operator=(ChannelAddress&&) = delete;
  ~ChannelAddress();

  GSocketAddress* get() const { return address_; }

 private:
  ChannelAddress(GSocketAddress* address, int folderFd) : address_(address), folderFd_(folderFd) {}
  GSocketAddress* address_ = nullptr;
  int folderFd_ = -1;
};

// Removes the folder's socket file. Only the holder of the folder's lock may: the file is
// then one a window left behind when it was killed.
void removeChannelSocket(const std::filesystem::path& folder);

}  // namespace morrowly::platform
