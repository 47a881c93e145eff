/*
 * Reads and writes one key's envelope of state and version. read accepts only an object with a
 * matching or absent version and a state object. Any other stored text is copied aside through
 * keepAside; if that copy fails, every later store is refused, so the only copy survives. store
 * validates and writes the envelope, and write adds health reporting. ChangeNotifier counts
 * revisions, emits a store-changed event, then calls its listeners in id order.
 */
#include "core/state/store_document.h"

#include "core/base/bounded_json.h"
#include "core/state/key_value_store.h"

namespace morrowly::state {

using nlohmann::json;

StoreDocument::StoreDocument(Services& services, std::string key, int version)
    : services_(services), key_(std::move(key)), version_(version) {}

std::string StoreDocument::what() const {
  // Known keys map to a person's words; any other key is shown as it stands.
  if (key_ == "morrowly-settings") return "settings";
  if (key_ == "morrowly-tasks") return "tasks";
  if (key_ == "morrowly-pomodoro") return "focus timer settings";
  if (key_ == "morrowly-calendar-integrations") return "calendar connections";
  return key_;
}

std::optional<json> StoreDocument::read() {
  const auto item = services_.storage.readItem(key_);
  // A storage error is reported both to the console and to health; an item that is simply absent
  // gives nullopt silently below.
  if (!item) {
    services_.console.error("Could not read '" + key_ + "': " + item.error());
    services_.health.notice("The saved " + what() + " could not be read: " + item.error());
    return std::nullopt;
  }
  if (!item.value()) return std::nullopt;
  const std::string& text = *item.value();
  const json doc = parseBoundedJson(text);
  if (doc.is_discarded()) {
    // parseBoundedJson marks both invalid and too-deep text as discarded, so nestsDeeperThan
    // decides which reason is given.
    return unusable(text, nestsDeeperThan(text) ? "it nests more than " + std::to_string(kMaxJsonDepth) + " levels deep"
                                                : std::string("it is not valid JSON"));
  }
  if (!doc.is_object()) return unusable(text, "it is not a JSON object");
  const auto version = doc.find("version");
  // The version is checked only when present and numeric; a document of version 1 read by a store
  // of version 0 is set aside, while a missing or non-numeric version passes.
  if (version != doc.end() && version->is_number() && version->get<double>() != version_) {
    services_.console.warn("State loaded from storage couldn't be migrated since no migrate function was provided");
    return unusable(text, "it was written by another version of Morrowly");
  }
  const auto state = doc.find("state");
  if (state == doc.end() || !state->is_object()) return unusable(text, "it holds no state object");
  return *state;
}

std::nullopt_t StoreDocument::unusable(std::string_view text, const std::string& why) {
  keepAside(text, "The saved " + what() + " could not be read (" + why + ") and were not used.");
  return std::nullopt;
}

void StoreDocument::keepAside(std::string_view text, const std::string& problem) {
  // On a successful copy overwritable_ stays true, since the text survives elsewhere and may be
  // overwritten.
  if (const auto place = services_.storage.keepAside(key_, text)) {
    services_.console.warn(key_ + ": " + problem + " The stored text was kept as " + *place);
    services_.health.notice(problem + " The original was kept as " + *place + ".");
    return;
  }
  // Without a copy the stored text is the only one left: keep it by never writing over it.
  overwritable_ = false;
  services_.console.error(key_ + ": " + problem + " The stored text could not be kept aside: " +
                          services_.storage.lastError() + "; it is left as it is and changes are not stored");
  services_.health.notice(problem + " It could not be copied aside, so it is left as it is and changes to the " +
                          what() + " are not saved.");
}

Result<std::monostate> StoreDocument::store(const json& state) {
  // Once cleared, overwritable_ is never set again, so every later store on this document fails
  // here.
  if (!overwritable_) {
    services_.console.error("Unable to update item '" + key_ +
                            "': its unreadable stored text could not be kept aside.");
    return Error{"Changes to the " + what() + " are not saved, so that the unreadable saved copy is not lost"};
  }
  if (!services_.storage.available()) {
    services_.console.warn("Unable to update item '" + key_ + "', the given storage is currently unavailable.");
    // The empty error tells health that the reason was already given by the storage.
    return Error{""};
  }
  // Reading refuses deeper documents, so such a write could never be read back.
  if (nestingDepth(state) >= kMaxJsonDepth) {
    services_.console.error("Unable to update item '" + key_ + "': the state nests too deeply to be read back.");
    return Error{"A change to the " + what() + " nests too deeply to be saved"};
  }
  const json doc = {{"state", state}, {"version", version_}};
  if (!services_.storage.setItem(key_, doc.dump())) {
    const std::string detail = services_.storage.lastError();
    services_.console.error("Unable to update item '" + key_ + "': the storage refused the write" +
                            (detail.empty() ? "" : " (" + detail + ")") + ".");
    return Error{"Changes to the " + what() + " could not be saved" + (detail.empty() ? "" : ": " + detail)};
  }
  return std::monostate{};
}

bool StoreDocument::write(const json& state) {
  const auto stored = store(state);
  // Every write reports its outcome to health, success included.
  if (stored) services_.health.writeSucceeded();
  else services_.health.writeFailed(stored.error());
  return stored.ok();
}

void ChangeNotifier::changed() {
  ++revision_;
  events_.emit("store-changed", {{"store", store_}, {"revision", revision_}});
  // A listener may listen or unlisten while we walk: look the next one up afresh each time.
  for (auto it = listeners_.begin(); it != listeners_.end();) {
    const ListenerId id = it->first;
    // The listener is copied so that unlistening itself does not destroy the function while it
    // runs.
    const auto listener = it->second;
    listener();
    // Resuming from the next higher id means removals during a call cannot invalidate the walk,
    // and listeners added with higher ids are called in this same pass.
    it = listeners_.upper_bound(id);
  }
}

ChangeNotifier::ListenerId ChangeNotifier::listen(std::function<void()> listener) {
  // Ids start at 1 and grow, so an id is never reused and map order is registration order.
  const ListenerId id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void ChangeNotifier::unlisten(ListenerId id) { listeners_.erase(id); }

}  // namespace morrowly::state
