#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace morrowly {

// String-to-string storage shared by every store, kept across restarts. Documents are
// whole JSON texts under the store keys.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  // False when the storage could not be opened: reads find nothing, writes fail.
  virtual bool available() const = 0;
  virtual std::optional<std::string> getItem(std::string_view key) = 0;
  // Whether the key holds a value, without building it (a document kept as rows is large).
  virtual bool hasItem(std::string_view key) { return getItem(key).has_value(); }
  // Each write is durable on return (one transaction); false when it could not be made.
  virtual bool setItem(std::string_view key, std::string_view value) = 0;
  virtual bool removeItem(std::string_view key) = 0;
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
  const std::map<std::string, std::string>& items() const { return items_; }

 private:
  bool available_;
  std::map<std::string, std::string> items_;
};

}  // namespace morrowly
