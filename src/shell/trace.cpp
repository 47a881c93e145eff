/*
 * Optional timing traces switched on by environment variables. With MORROWLY_TRACE_FIRST_PAINT
 * set, the first finished load runs a script that waits for the given selector and then for a
 * painted frame, and prints the monotonic time in microseconds to stderr. BridgeTrace collects one
 * line per bridge call and writes them all to MORROWLY_TRACE_BRIDGE's path when it is destroyed.
 */
#include "shell/trace.h"

#include <cstdio>

namespace morrowly::shell {
namespace {

// Waits for the selector, then for a frame to be drawn: a timeout queued from inside an
// animation frame runs after that frame's paint.
constexpr const char* kFirstPaint =
    "while (!document.querySelector(selector)) await new Promise((r) => requestAnimationFrame(r));"
    "await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));";

void onPainted(GObject* view, GAsyncResult* result, gpointer) {
  // Read before finishing the call, so the time marks the script's completion as closely as the
  // callback allows.
  const gint64 now = g_get_monotonic_time();
  GError* error = nullptr;
  if (JSCValue* value = webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error))
    g_object_unref(value);
  if (error) {
    std::fprintf(stderr, "first-paint-failed %s\n", error->message);
    g_error_free(error);
    return;
  }
  std::fprintf(stderr, "first-paint-us %lld\n", static_cast<long long>(now));
}

void onLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer selector) {
  if (event != WEBKIT_LOAD_FINISHED) return;
  // Disconnects itself so only the first finished load is timed; later reloads print nothing.
  g_signal_handlers_disconnect_by_func(view, reinterpret_cast<gpointer>(&onLoadChanged), selector);
  GVariantBuilder args;
  g_variant_builder_init(&args, G_VARIANT_TYPE_VARDICT);
  // The selector reaches the script as an argument named selector and is never spliced into its
  // source.
  g_variant_builder_add(&args, "{sv}", "selector", g_variant_new_string(static_cast<const char*>(selector)));
  webkit_web_view_call_async_javascript_function(view, kFirstPaint, -1, g_variant_builder_end(&args), nullptr, nullptr,
                                                 nullptr, &onPainted, nullptr);
}

}  // namespace

void traceFirstPaint(WebKitWebView* view) {
  // The string from the environment is passed as the handler data without a copy.
  if (const char* selector = g_getenv("MORROWLY_TRACE_FIRST_PAINT"))
    g_signal_connect(view, "load-changed", G_CALLBACK(&onLoadChanged), const_cast<char*>(selector));
}

BridgeTrace::BridgeTrace() {
  if (const char* path = g_getenv("MORROWLY_TRACE_BRIDGE")) path_ = path;
}

BridgeTrace::~BridgeTrace() {
  if (path_.empty()) return;
  // All recorded lines are written in one go, replacing the file; an unset path writes nothing.
  if (!g_file_set_contents(path_.c_str(), lines_.data(), static_cast<gssize>(lines_.size()), nullptr))
    std::fprintf(stderr, "morrowly: could not write the bridge trace to %s\n", path_.c_str());
}

void BridgeTrace::record(std::string_view id, gint64 arrived, gint64 answered) {
  // Each call adds one line holding the id, the arrival time and the answer time, separated by
  // spaces.
  lines_.append(id)
      .append(" ")
      .append(std::to_string(arrived))
      .append(" ")
      .append(std::to_string(answered))
      .append("\n");
}

}  // namespace morrowly::shell
