#pragma once

#include <webkit2/webkit2.h>

#include <string>
#include <string_view>

// Timings for the start-up and bridge benchmarks; each is off unless its variable is set.
namespace morrowly::shell {

// MORROWLY_TRACE_FIRST_PAINT=SELECTOR: once the page has loaded, SELECTOR matches and a
// frame has been painted, prints `first-paint-us <monotonic microseconds>` on stderr.
void traceFirstPaint(WebKitWebView* view);

// MORROWLY_TRACE_BRIDGE=FILE: when the window goes, FILE gets one line per call from the
// page: `<id as JSON> <arrived-us> <answered-us>` (monotonic microseconds). Lines are kept
// in memory until then so that writing them never slows the calls being timed.
class BridgeTrace {
 public:
  BridgeTrace();
  ~BridgeTrace();
  explicit operator bool() const { return !path_.empty(); }
  void record(std::string_view id, gint64 arrived, gint64 answered);

 private:
  std::string path_;
  std::string lines_;
};

}  // namespace morrowly::shell
