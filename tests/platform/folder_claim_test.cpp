#include <glib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/channel_messages.h"
#include "platform/channel_server.h"
#include "platform/channel_socket.h"
#include "platform/data_folder.h"
#include "platform/folder_claim.h"

namespace morrowly::platform {
namespace {

using namespace std::chrono_literals;

// A data folder of its own under the temporary folder, removed afterwards; `depth` nests
// it deep enough that its socket's path no longer fits a socket address.
class TempFolder {
 public:
  explicit TempFolder(int depth = 0) {
    char* root = g_dir_make_tmp("morrowly-claim-XXXXXX", nullptr);
    root_ = root;
    g_free(root);
    path_ = root_ / "data";
    for (int i = 0; i < depth; ++i) path_ /= std::string(40, 'd');
  }
  ~TempFolder() { std::filesystem::remove_all(root_); }
  const std::filesystem::path& path() const { return path_; }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path path_;
};

// What another process holding the folder's lock looks like to this one: flock locks
// belong to an open file, so a second open in this process conflicts as a process would.
FolderLock holdLock(const std::filesystem::path& folder) {
  EXPECT_TRUE(createDataFolder(folder));
  auto lock = FolderLock::open(folder);
  EXPECT_TRUE(lock) << lock.error();
  EXPECT_TRUE(lock.value().tryTake());
  return std::move(lock.value());
}

// Runs the main loop, as the window does, until `future` is ready.
template <class T>
T serveUntil(std::future<T>& future) {
  const gint64 deadline = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
  while (future.wait_for(0s) != std::future_status::ready && g_get_monotonic_time() < deadline)
    g_main_context_iteration(nullptr, FALSE);
  return future.get();
}

// A process of its own that claims the folder and asks for `verb`, as a second command
// line would; the answer, or the reason there is none.
std::future<Result<VerbResult>> askFromAnotherThread(const std::filesystem::path& folder, std::vector<std::string> verb,
                                                     std::chrono::milliseconds wait = 5s) {
  return std::async(std::launch::async, [folder, verb, wait]() -> Result<VerbResult> {
    auto claim = claimFolder(folder, wait);
    auto* window = std::get_if<std::unique_ptr<ChannelClient>>(&claim);
    if (!window) return Error{"claimed the folder instead of reaching the window"};
    return (*window)->exchange(verb, 10s);
  });
}

// The address of the folder's socket, for a child that may only make system calls.
sockaddr_un socketAddress(const std::filesystem::path& folder) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, channelSocket(folder).c_str(), sizeof address.sun_path - 1);
  return address;
}

// Runs `body` in a child process as the user nobody; its result is the exit status. The
// test has threads, so the child makes system calls only.
template <class Body>
pid_t asAnotherUser(Body body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(::setuid(65534) == 0 ? body() : 10);
  return child;
}

// Echoes each verb back with its arguments joined.
ChannelServer::Handler echo() {
  return [](std::vector<std::string> verb, ChannelServer::Reply reply) {
    std::string joined;
    for (const auto& arg : verb) joined += arg + "|";
    reply({static_cast<int>(verb.size()), joined, "err:" + joined});
  };
}

TEST(FolderClaim, AFreeFolderIsCreatedOwnerOnlyAndLocked) {
  TempFolder folder;
  auto claim = claimFolder(folder.path(), 0ms);
  ASSERT_TRUE(std::holds_alternative<FolderLock>(claim));
  EXPECT_TRUE(std::get<FolderLock>(claim).held());
  EXPECT_EQ(std::filesystem::status(folder.path()).permissions(), std::filesystem::perms::owner_all);

  std::optional<FolderLock> first = std::move(std::get<FolderLock>(claim));
  auto second = FolderLock::open(folder.path());
  ASSERT_TRUE(second);
  EXPECT_FALSE(second.value().tryTake());
  first.reset();
  EXPECT_TRUE(second.value().tryTake());
}

TEST(FolderClaim, WaitsForAHolderWithoutAWindowThenGivesUp) {
  TempFolder folder;
  std::optional<FolderLock> holder = holdLock(folder.path());
  EXPECT_TRUE(std::holds_alternative<FolderBusy>(claimFolder(folder.path(), 50ms)));

  auto later = std::async(std::launch::async, [&] { return claimFolder(folder.path(), 10s); });
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(later.wait_for(0s), std::future_status::timeout);
  holder.reset();
  EXPECT_TRUE(std::holds_alternative<FolderLock>(later.get()));
}

TEST(FolderClaim, AKilledWindowsSocketIsRemovedWhenTheLockIsFree) {
  TempFolder folder;
  ASSERT_TRUE(std::filesystem::create_directories(folder.path()));
  // A socket file that nothing listens on, as a killed window leaves it.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const sockaddr_un address = socketAddress(folder.path());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);

  std::optional<FolderLock> holder = holdLock(folder.path());
  EXPECT_TRUE(std::holds_alternative<FolderBusy>(claimFolder(folder.path(), 20ms)));
  EXPECT_TRUE(std::filesystem::exists(channelSocket(folder.path())));
  holder.reset();
  EXPECT_TRUE(std::holds_alternative<FolderLock>(claimFolder(folder.path(), 0ms)));
  EXPECT_FALSE(std::filesystem::exists(channelSocket(folder.path())));
}

TEST(FolderClaim, TheWindowAnswersOverTheFoldersSocket) {
  for (const int depth : {0, 3}) {
    TempFolder folder(depth);
    SCOPED_TRACE(folder.path().string());
    auto window = claimFolder(folder.path(), 0ms);
    ASSERT_TRUE(std::holds_alternative<FolderLock>(window));
    auto server = ChannelServer::open(folder.path(), echo());
    ASSERT_TRUE(server) << server.error();
    EXPECT_EQ(std::filesystem::status(channelSocket(folder.path())).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    auto asked = askFromAnotherThread(folder.path(), {"add", "Café with Zoë"});
    const auto answer = serveUntil(asked);
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer.value().status, 2);
    EXPECT_EQ(answer.value().out, "add|Café with Zoë|");
    EXPECT_EQ(answer.value().err, "err:add|Café with Zoë|");

    server.value().reset();
    EXPECT_FALSE(std::filesystem::exists(channelSocket(folder.path())));
  }
}

// A window that holds the lock may not have opened its socket yet; a client keeps trying.
TEST(FolderClaim, AClientWaitsForTheWindowsSocketToOpen) {
  TempFolder folder;
  auto window = claimFolder(folder.path(), 0ms);
  ASSERT_TRUE(std::holds_alternative<FolderLock>(window));
  auto asked = askFromAnotherThread(folder.path(), {"today"});
  std::this_thread::sleep_for(100ms);
  auto server = ChannelServer::open(folder.path(), echo());
  ASSERT_TRUE(server) << server.error();
  const auto answer = serveUntil(asked);
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer.value().out, "today|");
}

// An answer that comes later (a network call) leaves the loop free for other requests.
TEST(FolderClaim, ALateAnswerDoesNotHoldUpOthers) {
  TempFolder folder;
  auto window = claimFolder(folder.path(), 0ms);
  std::optional<ChannelServer::Reply> slow;
  auto server = ChannelServer::open(folder.path(), [&slow](std::vector<std::string> verb, ChannelServer::Reply reply) {
    if (verb[0] == "slow") return void(slow = std::move(reply));
    reply({0, "fast\n", ""});
    // The quick request was served while the slow one waited; now it may finish.
    if (slow) (*slow)({0, "slow\n", ""});
  });
  ASSERT_TRUE(server) << server.error();
  auto first = askFromAnotherThread(folder.path(), {"slow"});
  while (!slow) g_main_context_iteration(nullptr, TRUE);
  auto second = askFromAnotherThread(folder.path(), {"fast"});
  const auto fast = serveUntil(second);
  const auto late = serveUntil(first);
  ASSERT_TRUE(fast && late);
  EXPECT_EQ(fast.value().out, "fast\n");
  EXPECT_EQ(late.value().out, "slow\n");
}

// A script may start many command lines at once while the window is busy: each waits its
// turn to connect rather than failing.
TEST(FolderClaim, ABurstOfClientsIsAnsweredInFull) {
  TempFolder folder;
  auto window = claimFolder(folder.path(), 0ms);
  auto server = ChannelServer::open(folder.path(), echo());
  ASSERT_TRUE(server) << server.error();
  std::vector<std::future<Result<VerbResult>>> asked;
  for (int i = 0; i < 64; ++i) asked.push_back(askFromAnotherThread(folder.path(), {"add", std::to_string(i)}));
  // The loop is not running yet, so the connections queue up as they would behind a long import.
  std::this_thread::sleep_for(300ms);
  for (int i = 0; i < 64; ++i) {
    const auto answer = serveUntil(asked[i]);
    ASSERT_TRUE(answer) << i << ": " << answer.error();
    EXPECT_EQ(answer.value().out, "add|" + std::to_string(i) + "|");
  }
}

// Only the same user may ask the window, and only the same user's window may answer.
TEST(FolderClaim, ProcessesOfAnotherUserAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  TempFolder folder;
  ASSERT_TRUE(std::filesystem::create_directories(folder.path()));
  for (const auto& open : {folder.root(), folder.path()})
    std::filesystem::permissions(open, std::filesystem::perms::all);
  const sockaddr_un address = socketAddress(folder.path());
  const std::string request = encodeRequest({"today"});

  auto window = claimFolder(folder.path(), 0ms);
  int handled = 0;
  auto server = ChannelServer::open(folder.path(), [&](std::vector<std::string>, ChannelServer::Reply reply) {
    ++handled;
    reply({});
  });
  ASSERT_TRUE(server) << server.error();
  // Even with the file opened up to everyone, the window checks who asks.
  std::filesystem::permissions(channelSocket(folder.path()), std::filesystem::perms::all);
  const pid_t asker = asAnotherUser([&] {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 11;
    // The window closes the connection unanswered: the request may not even get written
    // (a reset, as it went unread), and nothing comes back.
    if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) return 0;
    ::shutdown(fd, SHUT_WR);
    char byte;
    return ::read(fd, &byte, 1) <= 0 ? 0 : 13;
  });
  int status = -1;
  while (::waitpid(asker, &status, WNOHANG) == 0) g_main_context_iteration(nullptr, FALSE);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(handled, 0);

  // A listener of another user in the folder is not taken for the window.
  server.value().reset();
  window = FolderBusy{};  // the window has gone
  std::optional<FolderLock> holder = holdLock(folder.path());
  const pid_t impostor = asAnotherUser([&] {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return 11;
    ::chmod(address.sun_path, 0777);
    ::listen(fd, 1);
    ::pause();
    return 0;
  });
  const auto claim = claimFolder(folder.path(), 5s);
  ::kill(impostor, SIGKILL);
  ::waitpid(impostor, nullptr, 0);
  ASSERT_TRUE(std::holds_alternative<Error>(claim));
  EXPECT_NE(std::get<Error>(claim).message.find("another user"), std::string::npos) << std::get<Error>(claim).message;
}

}  // namespace
}  // namespace morrowly::platform
