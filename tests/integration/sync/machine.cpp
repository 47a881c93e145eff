/*
 * Implements the integration test Machine: one app on its own folder, with a real database file,
 * the real HTTP client and a session file. Its asynchronous work runs on the GLib default main
 * context. Each blocking helper starts an operation, then pumps that context through runUntil
 * until the operation's callback or condition holds. Alongside it sit a skewable, freezable clock,
 * a console that keeps its lines, a network whose online state the test switches, and a temporary
 * folder removed at destruction.
 */
#include "machine.h"

#include <glib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/data_folder.h"

namespace morrowly::integration {

time::Instant SkewedClock::now() const {
  // A frozen instant overrides the offset.
  if (frozen) return *frozen;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // The offset is added to wall-clock milliseconds. For example, -3'600'000 gives a clock one hour
  // behind.
  return time::Instant{ms.count() + offsetMs};
}

void CapturingConsole::log(Level, std::string_view message) {
  lines.emplace_back(message);
  // %.*s with the size prints the string_view, which need not end in a null character.
  std::fprintf(stderr, "[console] %.*s\n", static_cast<int>(message.size()), message.data());
}

void SwitchableNetwork::set(bool online) {
  online_ = online;
  // Every listener is told on each call, even when the state did not change.
  for (const auto& l : listeners_) l(online);
}

namespace {

std::unique_ptr<platform::LocalStorage> openStorage(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  return std::make_unique<platform::LocalStorage>(platform::databaseFile(folder));
}

}  // namespace

Machine::Machine(const std::filesystem::path& folder, const sync::BackendConfig& backend, std::int64_t clockOffsetMs)
    : folder_(folder), storage_(openStorage(folder)), http_(pending_), secrets_(folder / "session.secret", pending_) {
  clock_.offsetMs = clockOffsetMs;
  app_ = std::make_unique<App>(
      Services{storage_->keyValues(), health_, clock_, scheduler_, console_, events_, ids_, zone_, locale_},
      Appearance{}, &storage_->taskRows());
  app_->enableAccounts({http_, secrets_, network_, backend});
  // Waits until the session has left Loading and no requests are pending, so a restored session is
  // already SignedIn when the test starts.
  runUntil([this] { return session().status() != sync::SessionStatus::Loading && pending_.count() == 0; });
}

Machine::~Machine() {
  // Let answers still on their way land before the parts they call back are gone.
  runUntil([this] { return pending_.count() == 0 && !sync().running(); }, 10);
}

bool Machine::runUntil(const std::function<bool()>& done, int seconds) {
  // Deadline in microseconds on the monotonic clock, so changes to the wall clock don't shorten or
  // stretch the wait.
  const gint64 deadline = g_get_monotonic_time() + gint64{seconds} * G_USEC_PER_SEC;
  while (!done()) {
    if (g_get_monotonic_time() > deadline) return false;
    // Non-blocking iteration. When nothing was dispatched it sleeps 1 ms instead of spinning.
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

std::optional<std::string> Machine::signIn(const std::string& email, const std::string& password) {
  // The outer optional records whether the callback ran, and the inner one is the error. On
  // timeout the caller gets "no answer".
  std::optional<std::optional<std::string>> answer;
  session().signIn(email, password, [&](std::optional<std::string> error) { answer = error; });
  runUntil([&] { return answer.has_value(); });
  return answer.value_or(std::optional<std::string>("no answer"));
}

std::optional<std::string> Machine::signUp(const std::string& email, const std::string& password) {
  std::optional<std::optional<std::string>> answer;
  session().signUp(email, password, [&](std::optional<std::string> error) { answer = error; });
  runUntil([&] { return answer.has_value(); });
  return answer.value_or(std::optional<std::string>("no answer"));
}

std::string Machine::syncNow() {
  // Lets any run already started by sign-in or by the network coming back finish before this run
  // begins.
  settle();
  bool settled = false;
  sync().run([&] { settled = true; });
  // The status is read even if the 60 s wait ran out.
  runUntil([&] { return settled; }, 60);
  return sync::syncStatusName(sync().status());
}

void Machine::settle() {
  runUntil([this] { return !sync().running() && pending_.count() == 0; }, 60);
}

std::vector<std::string> Machine::titles() {
  std::vector<std::string> out;
  for (const auto& task : tasks().tasks()) out.push_back(task.title);
  // Sorted so comparisons don't depend on the store's order.
  std::sort(out.begin(), out.end());
  return out;
}

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "morrowly-sync-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, which is why it gets the string's writable buffer.
  path_ = ::mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps removal failures from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace morrowly::integration
