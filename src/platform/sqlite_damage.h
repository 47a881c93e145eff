#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/base/result.h"

namespace morrowly::platform {

// Whether an SQLite result code says the file itself is damaged (not busy, not full).
bool isDamage(int code);

// The first time a read finds the database file damaged, a dated copy of it is kept before
// anything writes to it again; when no copy can be made, nothing may write to it.
class DamagedFileGuard {
 public:
  explicit DamagedFileGuard(std::filesystem::path file) : file_(std::move(file)) {}

  // Keeps the copy once per run (and once per damaged content across runs); gives its path.
  Result<std::filesystem::path> keepCopy();
  bool writable() const { return !failed_; }
  // A sentence for the person: the damage met, and where the copy is (or why there is none).
  std::string describe(const std::string& damage);

 private:
  std::filesystem::path file_;
  std::optional<std::filesystem::path> copy_;
  bool failed_ = false;
};

}  // namespace morrowly::platform
