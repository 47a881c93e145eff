#include "bridge/method_table.h"
#include "core/sync/accounts.h"

namespace morrowly::bridge {

void addSyncMethods(MethodTable& table) {
  const auto sync = [](CallContext& c) -> sync::TaskSync& {
    if (!c.app.accounts()) throw std::runtime_error("accounts are not available in this run");
    return c.app.accounts()->sync();
  };
  table.add("sync.getState", [sync](CallContext& c, const Params&) { return sync(c).state(); });
  // Answers with the state once the run it started, or the one under way, has ended;
  // at once when no run is due (signed out, offline).
  table.addAsync("sync.run", [sync](CallContext& c, const Params&, Reply reply) {
    auto& engine = sync(c);
    engine.run([&engine, reply] { reply(engine.state()); });
  });
}

}  // namespace morrowly::bridge
