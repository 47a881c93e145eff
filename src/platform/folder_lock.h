#pragma once

#include <filesystem>

#include "core/base/result.h"

namespace morrowly::platform {

// The file beside the database whose lock makes a process the folder's one writer.
inline std::filesystem::path lockFile(const std::filesystem::path& folder) { return folder / "morrowly.lock"; }

// An exclusive advisory lock on a data folder. The kernel drops it when the process ends,
// however it ends, so a killed writer never leaves the folder locked.
class FolderLock {
 public:
  // Opens (or creates) the folder's lock file without taking the lock; an error when the
  // folder cannot hold one.
  static Result<FolderLock> open(const std::filesystem::path& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  ~FolderLock();

  // Takes the lock unless another holder has it; never waits. True while held.
  bool tryTake();
  bool held() const { return held_; }

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace morrowly::platform
