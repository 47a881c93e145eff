#pragma once

#include "core/base/services.h"

namespace morrowly::platform {

// Diagnostics go to standard error, one line each, so they never mix with results.
class StderrConsole : public Console {
 public:
  void log(Level level, std::string_view message) override;
};

class NullEventSink : public EventSink {
 public:
  void emit(std::string_view, const nlohmann::json&) override {}
};

}  // namespace morrowly::platform
