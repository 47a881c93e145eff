#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morrowly {

class EventSink;

// Whether changes reach storage. Every store reports each write here; a caller compares
// `failures()` before and after an operation to learn whether its change was stored, and
// the face hears "storage-status" whenever storage stops or starts working or a notice
// is added.
class StorageHealth {
 public:
  explicit StorageHealth(EventSink& events) : events_(events) {}

  // A change stayed in memory only; `reason` says why, in a person's words (empty: the
  // reason already known, if any).
  void writeFailed(std::string_view reason);
  // A change reached storage: storage works (again).
  void writeSucceeded();

  // Something a person must hear about the data, such as a damaged document kept aside:
  // each notice stays for the run and is announced once.
  void notice(std::string text);
  const std::vector<std::string>& notices() const { return notices_; }

  bool ok() const { return problem_.empty(); }
  // Why the last write failed, while storage does not work; empty otherwise.
  const std::string& problem() const { return problem_; }
  // Grows with every failed write.
  std::uint64_t failures() const { return failures_; }

 private:
  void announce();

  EventSink& events_;
  std::string problem_;
  std::vector<std::string> notices_;
  std::uint64_t failures_ = 0;
};

}  // namespace morrowly
