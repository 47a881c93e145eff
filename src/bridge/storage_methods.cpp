/*
 * Registers storage.getItem, setItem and removeItem, which act directly on the app's key-value
 * storage by key and text value. A shared lambda fetches the storage from the call's services. A
 * write or removal that the store refuses becomes a runtime error. All three methods are then
 * marked for the command line only.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/state/key_value_store.h"

namespace morrowly::bridge {

// Raw documents by key, for people and scripts on the command line only.
void addStorageMethods(MethodTable& t) {
  const auto storage = [](Call& c) -> KeyValueStore& { return c.app.services().storage; };
  auto& getItem = t.add("storage.getItem", takes(in::text("key")),
                        [storage](Call& c, const std::string& key) { return storage(c).getItem(key); });
  auto& setItem = t.add("storage.setItem", takes(in::text("key"), in::text("value")),
                        [storage](Call& c, const std::string& key, const std::string& value) {
                          if (!storage(c).setItem(key, value))
                            throw std::runtime_error("the storage refused the write");
                        });
  auto& removeItem = t.add("storage.removeItem", takes(in::text("key")), [storage](Call& c, const std::string& key) {
    if (!storage(c).removeItem(key)) throw std::runtime_error("the storage refused the removal");
  });
  // Uses the references returned by add, so all three methods are restricted in one assignment.
  getItem.audience = setItem.audience = removeItem.audience = Audience::CommandLineOnly;
}

}  // namespace morrowly::bridge
