#include "core/state/store_document.h"

#include "core/state/key_value_store.h"

namespace morrowly::state {

StoreDocument::StoreDocument(Services& services, std::string key, int version)
    : services_(services), key_(std::move(key)), version_(version) {}

std::optional<nlohmann::json> StoreDocument::read() {
  const auto text = services_.storage.getItem(key_);
  if (!text) return std::nullopt;
  nlohmann::json doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    services_.console.warn("Could not read " + key_ + ": the stored document is not valid JSON; using defaults");
    return std::nullopt;
  }
  if (!doc.is_object()) return std::nullopt;
  const auto version = doc.find("version");
  if (version != doc.end() && version->is_number() && version->get<double>() != version_) {
    services_.console.warn("State loaded from storage couldn't be migrated since no migrate function was provided");
    return std::nullopt;
  }
  const auto state = doc.find("state");
  if (state == doc.end()) return std::nullopt;
  return *state;
}

void StoreDocument::write(const nlohmann::json& state) {
  const nlohmann::json doc = {{"state", state}, {"version", version_}};
  if (!services_.storage.available()) {
    services_.console.warn("Unable to update item '" + key_ + "', the given storage is currently unavailable.");
    return;
  }
  if (!services_.storage.setItem(key_, doc.dump())) {
    services_.console.error("Unable to update item '" + key_ + "': the storage refused the write.");
  }
}

void ChangeNotifier::changed() {
  ++revision_;
  events_.emit("store-changed", {{"store", store_}, {"revision", revision_}});
  // A listener may listen or unlisten while we walk: look the next one up afresh each time.
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    const ListenerId id = it->first;
    const auto listener = it->second;
    listener();
    it = listeners_.upper_bound(id);
  }
}

ChangeNotifier::ListenerId ChangeNotifier::listen(std::function<void()> listener) {
  const ListenerId id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void ChangeNotifier::unlisten(ListenerId id) { listeners_.erase(id); }

}  // namespace morrowly::state
