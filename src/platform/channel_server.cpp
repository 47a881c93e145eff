/*
 * Serves a data folder's socket to the folder owner's other processes. open removes any old socket
 * file, binds, and listens. onIncoming turns away other users and starts an Exchange. readMore and
 * onRead gather the request until end of stream, decode it and hand the verb to the handler.
 * answer writes the encoded reply, after which onWritten closes the connection. An Exchange is
 * deleted in onRead when a read fails or the handler is gone, or in onWritten after its answer.
 */
#include "platform/channel_server.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include <gio/gio.h>

#include "platform/channel_messages.h"
#include "platform/channel_socket.h"

namespace morrowly::platform {
namespace {

// A request is a verb and its arguments; anything longer is not one.
constexpr std::size_t kMaxRequest = 1 << 20;
// Each read asks for up to 64 KiB.
constexpr gsize kChunk = 64 * 1024;

std::string takeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  g_clear_error(&error);
  return message;
}

// One connection, from the first byte of its request to the last byte of its answer.
struct Exchange {
  GSocketConnection* connection;
  GCancellable* cancellable;
  // Weak so that an Exchange outliving the server finds no handler and drops the request instead
  // of calling into a destroyed server.
  std::weak_ptr<const ChannelServer::Handler> handler;
  std::string request;
  // Held here because the asynchronous write reads from this buffer until onWritten runs.
  std::string reply;

  ~Exchange() {
    // Releases the references taken in onIncoming.
    g_object_unref(connection);
    g_object_unref(cancellable);
  }
};

void onWritten(GObject* stream, GAsyncResult* result, gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  // The write's outcome is ignored: whether or not it all went out, the connection is closed and
  // the Exchange freed.
  g_output_stream_write_all_finish(G_OUTPUT_STREAM(stream), result, nullptr, nullptr);
  g_io_stream_close(G_IO_STREAM(exchange->connection), nullptr, nullptr);
  delete exchange;
}

void answer(Exchange* exchange, const VerbResult& output) {
  exchange->reply = encodeReply(output);
  // Not cancelled with the server: a verb that has run gets its answer out.
  g_output_stream_write_all_async(g_io_stream_get_output_stream(G_IO_STREAM(exchange->connection)),
                                  exchange->reply.data(), exchange->reply.size(), G_PRIORITY_DEFAULT, nullptr,
                                  &onWritten, exchange);
}

void readMore(Exchange* exchange);

void onRead(GObject* stream, GAsyncResult* result, gpointer data) {
  auto* exchange = static_cast<Exchange*>(data);
  // A failed read, including one cancelled when the server is destroyed, ends the exchange with no
  // answer.
  GBytes* bytes = g_input_stream_read_bytes_finish(G_INPUT_STREAM(stream), result, nullptr);
  if (!bytes) {
    delete exchange;
    return;
  }
  gsize size = 0;
  const auto* chunk = static_cast<const char*>(g_bytes_get_data(bytes, &size));
  if (size > 0) exchange->request.append(chunk, size);
  g_bytes_unref(bytes);
  // The size is checked after each chunk, so once the request passes 1 MiB it is answered with
  // status 2 and no more is read.
  if (exchange->request.size() > kMaxRequest) return answer(exchange, {2, "", "morrowly: the request is too long\n"});
  // A zero-length read is end of stream, which the client produces by shutting down its sending
  // side. Only then is the request whole.
  if (size > 0) return readMore(exchange);

  const auto handler = exchange->handler.lock();
  if (!handler) {
    delete exchange;
    return;
  }
  auto verb = decodeRequest(exchange->request);
  // An unreadable request gets status 2. Otherwise the handler gets a callback, possibly called
  // later, that answers through this same Exchange.
  if (!verb) return answer(exchange, {2, "", "morrowly: the window could not read the request\n"});
  (*handler)(std::move(*verb), [exchange](VerbResult output) { answer(exchange, output); });
}

void readMore(Exchange* exchange) {
  // Reads use the server's cancellable, so destroying the server stops any read still waiting.
  g_input_stream_read_bytes_async(g_io_stream_get_input_stream(G_IO_STREAM(exchange->connection)), kChunk,
                                  G_PRIORITY_DEFAULT, exchange->cancellable, &onRead, exchange);
}

// Binds the socket, makes its file owner-only and listens; the first failure's message.
std::optional<std::string> listenOn(GSocket* socket, const ChannelAddress& address, const std::filesystem::path& file) {
  GError* error = nullptr;
  // Each step stops at its first failure and returns that failure's message, so open can clean up
  // and report it.
  if (!g_socket_bind(socket, address.get(), FALSE, &error)) return takeMessage(error);
  // Until it listens nobody can connect at all, so it is owner-only before anyone can.
  if (::chmod(file.c_str(), S_IRUSR | S_IWUSR) != 0) return std::string(g_strerror(errno));
  // A script may start many command lines at once; GLib's default queue holds only 10.
  g_socket_set_listen_backlog(socket, SOMAXCONN);
  if (!g_socket_listen(socket, &error)) return takeMessage(error);
  return std::nullopt;
}

bool peerIsThisUser(GSocketConnection* connection) {
  GCredentials* credentials = g_socket_get_credentials(g_socket_connection_get_socket(connection), nullptr);
  if (!credentials) return false;
  const uid_t uid = g_credentials_get_unix_user(credentials, nullptr);
  g_object_unref(credentials);
  return uid == ::geteuid();
}

}  // namespace

Result<std::unique_ptr<ChannelServer>> ChannelServer::open(const std::filesystem::path& folder, Handler handler) {
  // A socket file left by an earlier window is removed first, since bind fails on an existing
  // path.
  removeChannelSocket(folder);
  auto address = ChannelAddress::of(folder);
  if (!address) return Error{address.error()};
  GError* error = nullptr;
  GSocket* socket = g_socket_new(G_SOCKET_FAMILY_UNIX, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_DEFAULT, &error);
  if (!socket) return Error{"cannot make a socket: " + takeMessage(error)};
  GSocketService* service = g_socket_service_new();
  auto failure = listenOn(socket, address.value(), channelSocket(folder));
  if (!failure && !g_socket_listener_add_socket(G_SOCKET_LISTENER(service), socket, nullptr, &error))
    failure = takeMessage(error);
  // Once added, the listener holds its own reference, so this one is dropped whether or not
  // listening worked.
  g_object_unref(socket);
  if (failure) {
    g_object_unref(service);
    // On failure the socket file is removed so that a later attempt starts afresh.
    removeChannelSocket(folder);
    return Error{"cannot listen on " + channelSocket(folder).string() + ": " + *failure};
  }
  std::unique_ptr<ChannelServer> server(new ChannelServer(folder, service, std::move(handler)));
  // The signal gets the raw server pointer, so the destructor stops and closes the service before
  // the server is gone.
  g_signal_connect(service, "incoming", G_CALLBACK(&ChannelServer::onIncoming), server.get());
  return server;
}

// handler_ is shared so that each Exchange can hold a weak reference to it.
ChannelServer::ChannelServer(std::filesystem::path folder, GSocketService* service, Handler handler)
    : folder_(std::move(folder)),
      service_(service),
      cancellable_(g_cancellable_new()),
      handler_(std::make_shared<const Handler>(std::move(handler))) {}

ChannelServer::~ChannelServer() {
  // Stopping and closing the service first keeps new connections out. Cancelling then ends pending
  // reads, whose Exchanges free themselves in onRead, while answers already being written still go
  // out.
  g_socket_service_stop(service_);
  g_socket_listener_close(G_SOCKET_LISTENER(service_));
  g_object_unref(service_);
  g_cancellable_cancel(cancellable_);
  g_object_unref(cancellable_);
  removeChannelSocket(folder_);
}

// Returning TRUE tells GSocketService the connection was handled, for refused and accepted ones
// alike.
int ChannelServer::onIncoming(GSocketService*, GSocketConnection* connection, GObject*, void* self) {
  auto* server = static_cast<ChannelServer*>(self);
  // Another user's process gets nothing: the connection just closes.
  if (!peerIsThisUser(connection)) return TRUE;
  // The Exchange takes its own references to the connection and the cancellable, released in its
  // destructor.
  readMore(new Exchange{G_SOCKET_CONNECTION(g_object_ref(connection)),
                        G_CANCELLABLE(g_object_ref(server->cancellable_)),
                        server->handler_,
                        {},
                        {}});
  return TRUE;
}

}  // namespace morrowly::platform
