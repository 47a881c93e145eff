#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "core/base/result.h"
#include "core/base/services.h"

namespace morrowly::state {

// One persistent store's document: `{"state": {...}, "version": 0}` under one key.
class StoreDocument {
 public:
  StoreDocument(Services& services, std::string key, int version = 0);

  // The persisted `state` member, or nullopt when there is none to merge. A stored text the
  // store cannot use (not JSON, nested too deeply, not an object with a `state` object, of
  // another version) is kept aside before anything can overwrite it, and the person is told
  // where; a value the storage could not read at all is reported too.
  std::optional<nlohmann::json> read();

  // Writes the document at once and reports the outcome to the storage health; false when
  // the change was not stored.
  bool write(const nlohmann::json& state);
  // The same without reporting, for a writer that reports a whole change itself; the error
  // says why in a person's words (empty: the reason storage already gave).
  Result<std::monostate> store(const nlohmann::json& state);

  // Keeps a stored text of this key aside (the store read it but could not take all of it)
  // and tells the person `problem`, a sentence, and where the text went. When it cannot be
  // kept, the document is never overwritten from then on.
  void keepAside(std::string_view text, const std::string& problem);
  // False once an unusable stored text could not be kept aside: a write would destroy it.
  bool overwritable() const { return overwritable_; }

  const std::string& key() const { return key_; }
  // What the document holds, in a person's words ("tasks", "settings").
  std::string what() const;

 private:
  std::nullopt_t unusable(std::string_view text, const std::string& why);

  Services& services_;
  std::string key_;
  int version_;
  bool overwritable_ = true;
};

// Every store that changes tells the face which store changed, with a revision number
// that grows with each change.
class ChangeNotifier {
 public:
  ChangeNotifier(EventSink& events, std::string store) : events_(events), store_(std::move(store)) {}
  void changed();
  std::uint64_t revision() const { return revision_; }

  // Parts of the core that follow a store hear of each change after the face does.
  using ListenerId = std::uint64_t;
  ListenerId listen(std::function<void()> listener);
  void unlisten(ListenerId id);

 private:
  EventSink& events_;
  std::string store_;
  std::uint64_t revision_ = 0;
  std::map<ListenerId, std::function<void()>> listeners_;
  ListenerId nextListener_ = 1;
};

}  // namespace morrowly::state
