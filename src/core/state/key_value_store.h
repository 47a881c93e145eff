#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/base/result.h"

namespace morrowly {

// String-to-string storage shared by every store, kept across restarts. Documents are
// whole JSON texts under the store keys.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // False when the storage could not be opened: reads find nothing, writes fail.
  virtual bool available() const = 0;
  virtual std::optional<std::string> getItem(std::string_view key) = 0;
  // Like getItem, but a value the storage could not read (a damaged file) is an error rather
  // than "nothing stored": a store must not take it for absent and write over it.
  virtual Result<std::optional<std::string>> readItem(std::string_view key) { return getItem(key); }
  // Whether the key holds a value, without building it (a document kept as rows is large).
  virtual bool hasItem(std::string_view key) { return getItem(key).has_value(); }
  // Each write is durable on return (one transaction); false when it could not be made.
  virtual bool setItem(std::string_view key, std::string_view value) = 0;
  virtual bool removeItem(std::string_view key) = 0;
  // Why the last write failed, in a few words; empty when the storage cannot say.
  virtual std::string lastError() const { return {}; }
  // Keeps a stored text that could not be used somewhere a person can find it, before
  // anything may overwrite it. Gives that place, or nullopt when the text could not be kept
  // (then nothing may overwrite the original).
  virtual std::optional<std::string> keepAside(std::string_view key, std::string_view text) = 0;
  // Sets (a text) or removes (nullopt) several keys as one change: all of them or none.
  // The default writes them one by one, for storages whose writes cannot fail halfway.
  using Items = std::vector<std::pair<std::string, std::optional<std::string>>>;
  virtual bool replaceItems(const Items& items) {
    for (const auto& [key, value] : items)
      if (!(value ? setItem(key, *value) : removeItem(key))) return false;
    return true;
  }
  // Keeps a consistent copy of everything stored, under a dated name with `label` in it,
  // where a person can find and open it. Gives that place.
  virtual Result<std::string> keepCopy(std::string_view label) {
    return Error{"this storage cannot keep a copy of itself (" + std::string(label) + ")"};
  }
};

// Storage in memory: the stand-in for tests, and what a store falls back to when the
// real storage is unavailable (then constructed with available = false).
class MemoryKeyValueStore : public KeyValueStore {
 public:
  explicit MemoryKeyValueStore(bool available = true) : available_(available) {}
  bool available() const override { return available_; }
  std::optional<std::string> getItem(std::string_view key) override {
    if (!available_) return std::nullopt;
    auto it = items_.find(std::string(key));
    if (it == items_.end()) return std::nullopt;
    return it->second;
  }
  bool setItem(std::string_view key, std::string_view value) override {
    if (!available_) return false;
    items_[std::string(key)] = std::string(value);
    return true;
  }
  bool removeItem(std::string_view key) override {
    if (!available_) return false;
    items_.erase(std::string(key));
    return true;
  }
  std::string lastError() const override { return available_ ? "" : "the storage is unavailable"; }
  std::optional<std::string> keepAside(std::string_view key, std::string_view text) override {
    if (!available_) return std::nullopt;
    keptAside_.emplace_back(std::string(key), std::string(text));
    return "kept aside in memory as " + std::string(key) + " #" + std::to_string(keptAside_.size());
  }
  Result<std::string> keepCopy(std::string_view label) override {
    if (!available_) return Error{"the storage is unavailable"};
    copies_.push_back(items_);
    return "copy " + std::to_string(copies_.size()) + " in memory (" + std::string(label) + ")";
  }
  const std::map<std::string, std::string>& items() const { return items_; }
  // Every text kept aside, with its key, in order.
  const std::vector<std::pair<std::string, std::string>>& keptAside() const { return keptAside_; }
  // Every whole copy kept, in order.
  const std::vector<std::map<std::string, std::string>>& copies() const { return copies_; }

 private:
  bool available_;
  std::map<std::string, std::string> items_;
  std::vector<std::pair<std::string, std::string>> keptAside_;
  std::vector<std::map<std::string, std::string>> copies_;
};

}  // namespace morrowly
