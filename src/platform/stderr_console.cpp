/*
 * Writes each message to standard error as one line, "morrowly: <level>: <text>", where any level
 * other than error or warning prints as info.
 */
#include "platform/stderr_console.h"

#include <cstdio>

namespace morrowly::platform {

void StderrConsole::log(Level level, std::string_view message) {
  const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
  std::fprintf(stderr, "morrowly: %s: %.*s\n", tag, static_cast<int>(message.size()), message.data());
}

}  // namespace morrowly::platform
