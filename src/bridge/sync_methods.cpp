#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/sync/accounts.h"

namespace morrowly::bridge {
namespace {

sync::TaskSync& taskSync(Call& c) {
  if (!c.app.accounts()) throw std::runtime_error("accounts are not available in this run");
  return c.app.accounts()->sync();
}

}  // namespace

void addSyncMethods(MethodTable& t) {
  t.add("sync.getState", [](Call& c) { return taskSync(c).state(); });
  // Answers with the state once the run it started, or the one under way, has ended;
  // at once when no run is due (signed out, offline).
  t.addAsync("sync.run", [](Call& c, Reply reply) {
    auto& engine = taskSync(c);
    engine.run([&engine, reply] { reply(engine.state()); });
  });
}

}  // namespace morrowly::bridge
