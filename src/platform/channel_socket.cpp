/*
 * Builds the GLib address of a folder's socket and frees it again. A path that fits sun_path is
 * used as it is. A longer one is reached as /proc/self/fd/<n>/<socket name>, through an O_PATH
 * descriptor of the folder.
 */
#include "platform/channel_socket.h"

#include <fcntl.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <gio/gio.h>

namespace morrowly::platform {

Result<ChannelAddress> ChannelAddress::of(const std::filesystem::path& folder) {
  const std::string path = channelSocket(folder).string();
  if (path.size() < sizeof(sockaddr_un::sun_path)) return ChannelAddress(g_unix_socket_address_new(path.c_str()), -1);
  const int fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Error{"cannot open " + folder.string() + ": " + std::strerror(errno)};
  // The descriptor must stay open while the address is used, so it is handed to the object and
  // closed only by its destructor.
  const std::string viaFd = "/proc/self/fd/" + std::to_string(fd) + "/" + channelSocket(folder).filename().string();
  return ChannelAddress(g_unix_socket_address_new(viaFd.c_str()), fd);
}

ChannelAddress::ChannelAddress(ChannelAddress&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), folderFd_(std::exchange(other.folderFd_, -1)) {}

ChannelAddress::~ChannelAddress() {
  if (address_) g_object_unref(address_);
  if (folderFd_ >= 0) ::close(folderFd_);
}

void removeChannelSocket(const std::filesystem::path& folder) { ::unlink(channelSocket(folder).c_str()); }

}  // namespace morrowly::platform
