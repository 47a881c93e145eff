#pragma once

#include <cstddef>

namespace morrowly::platform {

// Counts work started on behalf of the core whose answer has not reached the main loop
// yet (requests, keyring calls), so the command line can wait for it before exiting.
class PendingWork {
 public:
  void begin() { ++count_; }
  void end() { --count_; }
  std::size_t count() const { return count_; }

 private:
  std::size_t count_ = 0;
};

}  // namespace morrowly::platform
