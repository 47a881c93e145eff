#include "bridge/method_table.h"
#include "core/state/key_value_store.h"

namespace morrowly::bridge {

// Raw documents by key, for people and scripts on the command line only.
void addStorageMethods(MethodTable& table) {
  table.add(
      "storage.getItem",
      [](CallContext& c, const Params& p) {
        const auto value = c.app.services().storage.getItem(p.string(0, "key"));
        return value ? nlohmann::json(*value) : nlohmann::json();
      },
      Audience::CommandLineOnly);
  table.add(
      "storage.setItem",
      [](CallContext& c, const Params& p) {
        if (!c.app.services().storage.setItem(p.string(0, "key"), p.string(1, "value")))
          throw std::runtime_error("the storage refused the write");
        return nlohmann::json();
      },
      Audience::CommandLineOnly);
  table.add(
      "storage.removeItem",
      [](CallContext& c, const Params& p) {
        c.app.services().storage.removeItem(p.string(0, "key"));
        return nlohmann::json();
      },
      Audience::CommandLineOnly);
}

}  // namespace morrowly::bridge
