// Entry: the window by default, command-line verbs otherwise.
#include <pthread.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glib.h>

#include "bridge/method_table.h"
#include "platform/core_runtime.h"
#include "platform/data_folder.h"
#include "platform/folder_claim.h"
#include "platform/stderr_console.h"
#include "platform/system_clock.h"
#include "shell/embedded_files.h"
#include "shell/shell.h"
#include "shell/verb_runner.h"

namespace {

using namespace morrowly;

constexpr const char* kUsage =
    "Usage: morrowly [OPTIONS] [VERB ...]\n"
    "\n"
    "Without a verb, opens the Morrowly window.\n"
    "\n"
    "Verbs:\n"
    "  call METHOD [JSON-ARRAY]  run a bridge method against the data folder and print its JSON result\n"
    "  methods                   list the bridge methods\n"
    "  add LINE                  add a task as the command bar does (or run a /command) and print the result\n"
    "  today                     print today's tasks\n"
    "  import FILE.ics           import a calendar file's events as read-only tasks and print the outcome\n"
    "  export FILE.json          write every store (settings, tasks, focus timer, calendar connections) to FILE\n"
    "  restore FILE.json         replace every store with FILE's, after checking all of it; the previous data is\n"
    "                            kept beside the database as morrowly.db.before-restore-DATE-TIME, and a store\n"
    "                            the file does not hold goes back to its defaults\n"
    "\n"
    "While a window runs on the data folder, it answers the verbs. Otherwise one process at a\n"
    "time works on the folder; the others wait for it.\n"
    "\n"
    "Options:\n"
    "  --data-dir DIR            keep data in DIR (default: $MORROWLY_DATA_DIR, else $XDG_DATA_HOME/morrowly)\n"
    "  --automation              allow WebKitWebDriver to drive the window\n"
    "  --version                 print the version and exit\n"
    "  --help                    print this help and exit\n"
    "\n"
    "Environment:\n"
    "  MORROWLY_NOW              start the clock at this ISO 8601 time (for scripts and tests)\n"
    "  MORROWLY_LOCK_WAIT        seconds to wait for another process on the data folder (default 30)\n";

// The exit status when another process kept the data folder for the whole wait.
constexpr int kFolderBusy = 75;
// How long a verb waits for the running window's answer.
constexpr std::chrono::seconds kWindowPatience{120};

struct Arguments {
  std::optional<std::string> dataDir;
  bool automation = false;
  std::vector<std::string> verb;
};

// The fixed configuration every run needs: where the data lives and what time it is.
struct Context {
  std::filesystem::path dataFolder;
  std::optional<time::Instant> start;
  std::chrono::milliseconds lockWait{30'000};
  std::string error;
};

// MORROWLY_LOCK_WAIT: a number of seconds from 0 to an hour.
std::optional<std::chrono::milliseconds> lockWaitFromEnvironment(std::string& error) {
  const char* text = g_getenv("MORROWLY_LOCK_WAIT");
  if (!text || !*text) return std::chrono::milliseconds{30'000};
  double seconds = -1;
  const char* end = text + std::strlen(text);
  const auto [stop, ec] = std::from_chars(text, end, seconds);
  if (ec != std::errc() || stop != end || !(seconds >= 0 && seconds <= 3600)) {
    error = std::string("MORROWLY_LOCK_WAIT must be a number of seconds from 0 to 3600, not ") + text;
    return std::nullopt;
  }
  return std::chrono::milliseconds{static_cast<long long>(seconds * 1000)};
}

Context buildContext(const Arguments& args) {
  Context context;
  if (shell::resolveAssetPath(shell::embeddedFiles(), "/index.html") == nullptr) {
    context.error = "the face's files are missing from the executable";
    return context;
  }
  context.start = platform::startInstantFromEnvironment(context.error);
  if (!context.error.empty()) return context;
  const auto wait = lockWaitFromEnvironment(context.error);
  if (!wait) return context;
  context.lockWait = *wait;
  context.dataFolder = platform::resolveDataFolder(args.dataDir);
  return context;
}

// Builds the configuration on its own thread with an 8 MiB stack, and waits for it.
bool buildContextOnThread(const Arguments& args, Context& context) {
  struct Job {
    const Arguments* args;
    Context* context;
  } job{&args, &context};
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 8u << 20);
  pthread_t thread;
  const int rc = pthread_create(
      &thread, &attr,
      [](void* p) -> void* {
        auto* j = static_cast<Job*>(p);
        *j->context = buildContext(*j->args);
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attr);
  if (rc != 0) {
    context.error = std::strerror(rc);
    return false;
  }
  pthread_join(thread, nullptr);
  return context.error.empty();
}

// Runs the main loop until one-shot timers (such as a delayed clean-up) have fired and
// every request or keyring call has been answered (`until`, when given, must hold too),
// so a command-line run leaves storage as a windowed run would.
void drainTimers(platform::CoreRuntime& runtime, const std::function<bool()>& until = {}) {
  const gint64 start = g_get_monotonic_time();
  const auto waiting = [&] {
    const gint64 now = g_get_monotonic_time();
    const bool timers = runtime.scheduler().pendingOneShots() > 0 && now < start + 5 * G_USEC_PER_SEC;
    const bool work = (runtime.busy() || (until && !until())) && now < start + 90 * G_USEC_PER_SEC;
    return timers || work;
  };
  while (waiting()) g_main_context_iteration(nullptr, TRUE);
}

// Runs a verb in this process, which holds the data folder (or could not lock it).
int runHere(const Context& context, const std::vector<std::string>& verb) {
  platform::NullEventSink events;
  platform::CoreRuntime runtime(context.dataFolder, context.start, events, Appearance{});
  // The stored session is restored before a call, as the window would have it.
  if (verb[0] == "call") drainTimers(runtime);
  shell::VerbRunner runner(runtime.app());
  std::optional<platform::VerbResult> output;
  runner.run(verb, [&output](platform::VerbResult done) { output = std::move(done); });
  drainTimers(runtime, [&output] { return output.has_value(); });
  // Only a call or an import answers later, and both name what they wait for.
  if (!output) output = platform::VerbResult{1, "", "morrowly: no answer from " + verb[1] + " in time\n"};
  std::fwrite(output->out.data(), 1, output->out.size(), stdout);
  std::fwrite(output->err.data(), 1, output->err.size(), stderr);
  return output->status;
}

// Hands the verb (none: come forward) to the window that holds the data folder and prints
// its answer byte for byte.
int askWindow(platform::ChannelClient& window, const std::vector<std::string>& verb) {
  const auto answer = window.exchange(verb, kWindowPatience);
  if (!answer) {
    std::fprintf(stderr, "morrowly: %s\n", answer.error().c_str());
    return kFolderBusy;
  }
  const auto& output = answer.value();
  std::fwrite(output.out.data(), 1, output.out.size(), stdout);
  std::fwrite(output.err.data(), 1, output.err.size(), stderr);
  return output.status;
}

int runMethods() {
  for (const auto& name : bridge::methodTable().names(bridge::Audience::CommandLineOnly))
    std::printf("%s\n", name.c_str());
  return 0;
}

// The window, or a verb, on the data folder: as its one writer, or through the window
// that is.
int runOnFolder(const Context& context, const Arguments& args) {
  std::vector<std::string> verb = args.verb;
  // The window resolves paths from its own working folder.
  if (verb.size() == 2 && (verb[0] == "import" || verb[0] == "export" || verb[0] == "restore")) {
    std::error_code ec;
    if (auto file = std::filesystem::absolute(verb[1], ec); !ec) verb[1] = file.string();
  }
  auto claim = platform::claimFolder(context.dataFolder, context.lockWait);
  if (auto* window = std::get_if<std::unique_ptr<platform::ChannelClient>>(&claim)) return askWindow(**window, verb);
  if (std::holds_alternative<platform::FolderBusy>(claim)) {
    std::fprintf(stderr, "morrowly: another Morrowly process kept %s busy for %.3g s; try again later\n",
                 context.dataFolder.c_str(), static_cast<double>(context.lockWait.count()) / 1000);
    return kFolderBusy;
  }
  if (const auto* failed = std::get_if<Error>(&claim)) {
    std::fprintf(stderr, "morrowly: %s\n", failed->message.c_str());
    return 1;
  }
  if (const auto* unlockable = std::get_if<platform::Unlockable>(&claim))
    std::fprintf(stderr, "morrowly: the data folder cannot be locked (%s)\n", unlockable->reason.c_str());
  // This process is the folder's writer until it exits.
  if (verb.empty())
    return shell::runShell({.dataFolder = context.dataFolder, .start = context.start, .automation = args.automation});
  return runHere(context, verb);
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!args.verb.empty()) {
      args.verb.push_back(arg);
    } else if (arg == "--version") {
      std::printf("%s\n", MORROWLY_VERSION);
      return 0;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (arg == "--automation") {
      args.automation = true;
    } else if (arg == "--data-dir" && i + 1 < argc) {
      args.dataDir = argv[++i];
    } else if (arg.starts_with("--data-dir=")) {
      args.dataDir = arg.substr(std::strlen("--data-dir="));
    } else if (arg.starts_with("-")) {
      std::fprintf(stderr, "morrowly: unknown option %s (see --help)\n", arg.c_str());
      return 2;
    } else {
      args.verb.push_back(arg);
    }
  }

  Context context;
  if (!buildContextOnThread(args, context)) {
    std::fprintf(stderr, "morrowly: building the application context failed: %s\n", context.error.c_str());
    return 101;
  }

  if (!args.verb.empty() && args.verb[0] == "methods") return runMethods();
  if (!args.verb.empty() && !shell::isDataVerb(args.verb[0])) {
    std::fprintf(stderr, "morrowly: unknown verb %s (see --help)\n", args.verb[0].c_str());
    return 2;
  }
  return runOnFolder(context, args);
}
