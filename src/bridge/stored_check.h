#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/storage_health.h"

namespace morrowly::bridge {

// Stores report every write that fails. Taken before an operation, this tells afterwards
// whether a change of that operation lives in memory only, so it is never reported as done.
class StoredCheck {
 public:
  explicit StoredCheck(const StorageHealth& health) : health_(health), failures_(health.failures()) {}

  // "The change was not stored: {problem}", or nothing when every write since was stored.
  std::optional<std::string> notStored() const {
    if (health_.failures() == failures_) return std::nullopt;
    const std::string& problem = health_.problem();
    return "The change was not stored: " + (problem.empty() ? std::string("the storage refused the write") : problem);
  }

 private:
  const StorageHealth& health_;
  std::uint64_t failures_;
};

}  // namespace morrowly::bridge
