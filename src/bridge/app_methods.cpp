/*
 * Registers app-wide methods on a MethodTable; each answers from the App the call carries or from
 * the call's window. Methods that need the window go through window(), which throws when the call
 * has none, as on the command line. The colour chooser is asynchronous: its reply is sent from the
 * window's callback, not when the handler returns.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;

// Throws instead of returning null, so every window method here refuses with the same message when
// there is no window.
WindowHost& window(Call& c) {
  if (!c.window) throw std::runtime_error("there is no window on the command line");
  return *c.window;
}

// As the "storage-status" event tells it.
json storageStatus(const StorageHealth& health) {
  return {{"ok", health.ok()}, {"problem", health.problem()}, {"notices", health.notices()}};
}

}  // namespace

void addAppMethods(MethodTable& t) {
  t.add("app.getVersion", [] { return MORROWLY_VERSION; });
  t.add("app.getAppearance", [](Call& c) {
    const auto& a = c.app.appearance();
    return json{{"dark", a.dark}, {"reducedMotion", a.reducedMotion}};
  });
  t.add("app.storageStatus", [](Call& c) { return storageStatus(c.app.services().health); });
  t.add("window.getLabel", [](Call& c) { return window(c).label(); });
  t.add("window.close", [](Call& c) { window(c).close(); });
  t.addAsync("app.chooseColor", takes(in::text("initial colour"), in::text("title")),
             [](Call& c, const std::string& initial, const std::string& title, Reply reply) {
               // reply is copied into the callback, so it can still answer after this handler has
               // returned.
               window(c).chooseColor(initial, title,
                                     [reply](std::optional<std::string> color) { reply(answer(color)); });
             });
  // Lists only the names open to this caller's audience.
  t.add("bridge.listMethods", [](Call& c) { return methodTable().names(c.caller); });
}

}  // namespace morrowly::bridge
