#include "bridge/method_table.h"

namespace morrowly::bridge {

void addAppMethods(MethodTable& table) {
  table.add("app.getVersion", [](CallContext&, const Params&) { return nlohmann::json(MORROWLY_VERSION); });
  table.add("app.getAppearance", [](CallContext& c, const Params&) {
    const auto& a = c.app.appearance();
    return nlohmann::json{{"dark", a.dark}, {"reducedMotion", a.reducedMotion}};
  });
  const auto window = [](CallContext& c) -> WindowHost& {
    if (!c.window) throw std::runtime_error("there is no window on the command line");
    return *c.window;
  };
  table.add("window.getLabel", [window](CallContext& c, const Params&) { return nlohmann::json(window(c).label()); });
  table.add("window.close", [window](CallContext& c, const Params&) {
    window(c).close();
    return nlohmann::json();
  });
  table.add("bridge.listMethods", [](CallContext& c, const Params&) {
    return nlohmann::json(methodTable().names(c.caller));
  });
}

}  // namespace morrowly::bridge
