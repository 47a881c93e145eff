#pragma once

#include <webkit2/webkit2.h>

#include <functional>

#include "bridge/method_table.h"
#include "core/base/services.h"
#include "shell/trace.h"

namespace morrowly::shell {

// The window's end of the bridge: calls from the page answered by the method table, and
// events from the core and the menu sent to the page.
class WebBridge : public EventSink {
 public:
  void attach(WebKitWebView* view, App& app, bridge::WindowHost& window);
  void emit(std::string_view name, const nlohmann::json& payload) override;
  // Also told of every event on its way to the page, for the window's own needs.
  void observe(std::function<void(std::string_view name, const nlohmann::json& payload)> observer) {
    observer_ = std::move(observer);
  }

 private:
  static gboolean onMessage(WebKitUserContentManager* manager, JSCValue* message, WebKitScriptMessageReply* reply,
                            gpointer self);
  WebKitWebView* view_ = nullptr;
  App* app_ = nullptr;
  bridge::WindowHost* window_ = nullptr;
  BridgeTrace trace_;
  std::function<void(std::string_view, const nlohmann::json&)> observer_;
};

}  // namespace morrowly::shell
