// Entry: the window by default, command-line verbs otherwise.
#include <pthread.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glib.h>

#include "bridge/composer_verbs.h"
#include "bridge/method_table.h"
#include "platform/core_runtime.h"
#include "platform/data_folder.h"
#include "platform/ics_import_verb.h"
#include "platform/running_instance.h"
#include "platform/stderr_console.h"
#include "platform/system_clock.h"
#include "shell/embedded_files.h"
#include "shell/shell.h"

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
    "\n"
    "Options:\n"
    "  --data-dir DIR            keep data in DIR (default: $MORROWLY_DATA_DIR, else $XDG_DATA_HOME/morrowly)\n"
    "  --automation              allow WebKitWebDriver to drive the window\n"
    "  --version                 print the version and exit\n"
    "  --help                    print this help and exit\n"
    "\n"
    "Environment:\n"
    "  MORROWLY_NOW              start the clock at this ISO 8601 time (for scripts and tests)\n";

struct Arguments {
  std::optional<std::string> dataDir;
  bool automation = false;
  std::vector<std::string> verb;
};

// The fixed configuration every run needs: where the data lives and what time it is.
struct Context {
  std::filesystem::path dataFolder;
  std::optional<time::Instant> start;
  std::string error;
};

Context buildContext(const Arguments& args) {
  Context context;
  if (shell::resolveAssetPath(shell::embeddedFiles(), "/index.html") == nullptr) {
    context.error = "the face's files are missing from the executable";
    return context;
  }
  context.start = platform::startInstantFromEnvironment(context.error);
  if (!context.error.empty()) return context;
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

int runCall(const Context& context, const std::vector<std::string>& verb) {
  if (verb.size() < 2 || verb.size() > 3) {
    std::fprintf(stderr, "morrowly: usage: morrowly call METHOD [JSON-ARRAY]\n");
    return 2;
  }
  const nlohmann::json params = verb.size() == 3 ? nlohmann::json::parse(verb[2], nullptr, false) : nlohmann::json::array();
  if (params.is_discarded()) {
    std::fprintf(stderr, "morrowly: the params are not valid JSON: %s\n", verb[2].c_str());
    return 2;
  }
  platform::NullEventSink events;
  platform::CoreRuntime runtime(context.dataFolder, context.start, events, Appearance{});
  // The stored session is restored before the call, as the window would have it.
  drainTimers(runtime);
  bridge::CallContext call{runtime.app(), bridge::Audience::CommandLineOnly};
  std::optional<Result<nlohmann::json>> answer;
  bridge::methodTable().callAsync(call, verb[1], params, [&answer](Result<nlohmann::json> r) { answer = std::move(r); });
  drainTimers(runtime, [&answer] { return answer.has_value(); });
  const auto result = answer.value_or(Result<nlohmann::json>(Error{"no answer from " + verb[1] + " in time"}));
  if (!result.ok()) {
    std::fprintf(stderr, "morrowly: %s\n", result.error().c_str());
    return 1;
  }
  // Text results print as they are (a stored document reads as itself); others as JSON.
  const auto& value = result.value();
  const std::string out =
      value.is_string() ? value.get<std::string>() : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::printf("%s\n", out.c_str());
  return 0;
}

int runImport(const Context& context, const std::vector<std::string>& verb) {
  if (verb.size() != 2) {
    std::fprintf(stderr, "morrowly: usage: morrowly import FILE.ics\n");
    return 2;
  }
  platform::NullEventSink events;
  platform::CoreRuntime runtime(context.dataFolder, context.start, events, Appearance{});
  const int code = platform::runIcsImportVerb(runtime.app(), verb[1]);
  drainTimers(runtime);
  return code;
}

// The running window on the same data folder answers, so nothing is written behind its
// back; without one the verb runs here.
int runComposerVerb(const Context& context, const Arguments& args) {
  const bool defaultFolder = !args.dataDir && !g_getenv("MORROWLY_DATA_DIR");
  if (const auto status = platform::forwardToRunningInstance(
          platform::applicationIdFor(context.dataFolder, defaultFolder), args.verb))
    return *status;
  platform::NullEventSink events;
  platform::CoreRuntime runtime(context.dataFolder, context.start, events, Appearance{});
  const auto output = bridge::runComposerVerb(runtime.app(), args.verb);
  drainTimers(runtime);
  std::fputs(output->out.c_str(), stdout);
  std::fputs(output->err.c_str(), stderr);
  return output->status;
}

int runMethods() {
  for (const auto& name : bridge::methodTable().names(bridge::Audience::CommandLineOnly)) std::printf("%s\n", name.c_str());
  return 0;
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

  if (args.verb.empty()) {
    return shell::runShell({.dataFolder = context.dataFolder,
                            .start = context.start,
                            .automation = args.automation,
                            .defaultDataFolder = !args.dataDir && !g_getenv("MORROWLY_DATA_DIR")});
  }
  if (args.verb[0] == "call") return runCall(context, args.verb);
  if (args.verb[0] == "methods") return runMethods();
  if (args.verb[0] == "import") return runImport(context, args.verb);
  if (bridge::isComposerVerb(args.verb[0])) return runComposerVerb(context, args);
  std::fprintf(stderr, "morrowly: unknown verb %s (see --help)\n", args.verb[0].c_str());
  return 2;
}
