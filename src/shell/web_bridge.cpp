#include "shell/web_bridge.h"

#include "shell/scheme.h"

namespace morrowly::shell {

void WebBridge::attach(WebKitWebView* view, App& app, bridge::WindowHost& window) {
  view_ = view;
  app_ = &app;
  window_ = &window;
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, "morrowly", nullptr);
  g_signal_connect(manager, "script-message-with-reply-received::morrowly", G_CALLBACK(&WebBridge::onMessage), this);
}

gboolean WebBridge::onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                              gpointer data) {
  auto* self = static_cast<WebBridge*>(data);
  const gint64 arrived = self->trace_ ? g_get_monotonic_time() : 0;
  // Held until the answer is sent: an asynchronous method (a sign-in, a sync) answers
  // later, from the main loop.
  JSCContext* js = JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)));
  webkit_script_message_reply_ref(reply);
  auto send = [self, js, reply, arrived](const nlohmann::json& answer, const std::string& method = "") {
    // Sent as JSON text, parsed by the page: a string crosses to the web process as one
    // copy, where a value built here is serialised object by object (seconds for a large
    // task list).
    JSCValue* value = jsc_value_new_string(
        js, answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
    webkit_script_message_reply_unref(reply);
    g_object_unref(js);
    // Labelled id@method, so a slow call in the trace says what it was.
    if (self->trace_) self->trace_.record(answer["id"].dump() + "@" + method, arrived, g_get_monotonic_time());
  };
  // The signal names no sender: only the app's own page may call, and it never leaves
  // the app's scheme.
  const char* uri = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
  if (!uri || !g_str_has_prefix(uri, kAppOrigin)) {
    send({{"id", nullptr}, {"error", "Calls are accepted only from the app's own page"}});
    return TRUE;
  }
  char* text = jsc_value_to_json(message, 0);
  const nlohmann::json request = nlohmann::json::parse(text ? text : "", nullptr, false);
  g_free(text);
  if (!request.is_object() || !request.contains("method") || !request["method"].is_string()) {
    send({{"id", nullptr}, {"error", "A call needs {id, method, params}"}});
    return TRUE;
  }
  const nlohmann::json id = request.value("id", nlohmann::json());
  const std::string method = request["method"].get<std::string>();
  bridge::CallContext context{*self->app_, bridge::Audience::Everyone, self->window_,
                              request.value("quiet", false) == true};
  bridge::methodTable().callAsync(context, method, request.value("params", nlohmann::json::array()),
                                  [send, id, method](Result<nlohmann::json> result) {
                                    if (result.ok()) send({{"id", id}, {"result", result.value()}}, method);
                                    else send({{"id", id}, {"error", result.error()}}, method);
                                  });
  return TRUE;
}

void WebBridge::emit(std::string_view name, const nlohmann::json& payload) {
  if (observer_) observer_(name, payload);
  if (!view_) return;
  GVariantBuilder args;
  g_variant_builder_init(&args, G_VARIANT_TYPE_VARDICT);
  const std::string nameText(name);
  const std::string payloadText = payload.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  g_variant_builder_add(&args, "{sv}", "name", g_variant_new_string(nameText.c_str()));
  g_variant_builder_add(&args, "{sv}", "payload", g_variant_new_string(payloadText.c_str()));
  // Arguments travel as values, never spliced into the script text. An event the page
  // is not listening for yet is dropped.
  webkit_web_view_call_async_javascript_function(
      view_, "if (window.__morrowlyHost) window.__morrowlyHost.receive(name, JSON.parse(payload));", -1,
      g_variant_builder_end(&args), nullptr, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace morrowly::shell
