#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/base/services.h"

namespace morrowly::state {

// One persistent store's document: `{"state": {...}, "version": 0}` under one key.
class StoreDocument {
 public:
  StoreDocument(Services& services, std::string key, int version = 0);

  // The persisted `state` member, or nullopt when there is none to merge: no value,
  // text that is not JSON, or a document of another version (each reported on the
  // console where the user's data is set aside).
  std::optional<nlohmann::json> read();

  // Writes the document at once; reports on the console when the storage refuses.
  void write(const nlohmann::json& state);

  const std::string& key() const { return key_; }

 private:
  Services& services_;
  std::string key_;
  int version_;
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
