#include "platform/channel_client.h"

#include <unistd.h>

#include <gio/gio.h>

#include "platform/channel_messages.h"
#include "platform/channel_socket.h"

namespace morrowly::platform {
namespace {

std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

// Whose process is at the other end; only the same user may answer for this one's data.
bool peerIsThisUser(GSocket* socket) {
  GCredentials* credentials = g_socket_get_credentials(socket, nullptr);
  if (!credentials) return false;
  const uid_t uid = g_credentials_get_unix_user(credentials, nullptr);
  g_object_unref(credentials);
  return uid == ::geteuid();
}

}  // namespace

Result<std::unique_ptr<ChannelClient>> ChannelClient::connect(const std::filesystem::path& folder) {
  auto address = ChannelAddress::of(folder);
  if (!address) return Error{address.error()};
  GError* error = nullptr;
  GSocket* socket = g_socket_new(G_SOCKET_FAMILY_UNIX, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_DEFAULT, &error);
  if (!socket) return Error{"cannot make a socket: " + takeMessage(error)};
  std::unique_ptr<ChannelClient> client(new ChannelClient(socket));
  if (!g_socket_connect(socket, address.value().get(), nullptr, &error)) {
    // No socket yet, a gone window's, or a window whose queue of connections is full while it
    // is busy: none is an answer, so the caller tries again until its patience ends.
    if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) ||
        g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CONNECTION_REFUSED) ||
        g_error_matches(error, G_IO_ERROR, G_IO_ERROR_WOULD_BLOCK)) {
      g_clear_error(&error);
      return std::unique_ptr<ChannelClient>();
    }
    return Error{"cannot reach the window on " + folder.string() + ": " + takeMessage(error)};
  }
  if (!peerIsThisUser(socket))
    return Error{"refusing " + channelSocket(folder).string() + ": it is served by another user"};
  return client;
}

ChannelClient::~ChannelClient() { g_object_unref(socket_); }

Result<VerbResult> ChannelClient::exchange(const std::vector<std::string>& verb, std::chrono::seconds patience) {
  g_socket_set_timeout(socket_, static_cast<guint>(patience.count()));
  const std::string request = encodeRequest(verb);
  GError* error = nullptr;
  for (std::size_t sent = 0; sent < request.size();) {
    const gssize n = g_socket_send(socket_, request.data() + sent, request.size() - sent, nullptr, &error);
    if (n < 0) return Error{"the running window did not take the request: " + takeMessage(error)};
    sent += static_cast<std::size_t>(n);
  }
  // The end of the request is the end of this side of the stream.
  if (!g_socket_shutdown(socket_, FALSE, TRUE, &error))
    return Error{"the running window did not take the request: " + takeMessage(error)};

  std::string reply;
  char chunk[64 * 1024];
  for (;;) {
    const gssize n = g_socket_receive(socket_, chunk, sizeof chunk, nullptr, &error);
    if (n == 0) break;
    if (n < 0) {
      if (g_error_matches(error, G_IO_ERROR, G_IO_ERROR_TIMED_OUT)) {
        g_clear_error(&error);
        return Error{"the running window did not answer within " + std::to_string(patience.count()) + " s"};
      }
      return Error{"the running window's answer broke off: " + takeMessage(error)};
    }
    reply.append(chunk, static_cast<std::size_t>(n));
  }
  auto output = decodeReply(reply);
  if (!output) return Error{"the running window closed the connection without a readable answer"};
  return std::move(*output);
}

}  // namespace morrowly::platform
