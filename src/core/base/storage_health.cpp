#include "core/base/storage_health.h"

#include "core/base/services.h"

namespace morrowly {

void StorageHealth::writeFailed(std::string_view reason) {
  ++failures_;
  // A write that cannot say why keeps the reason already known, such as the file that could
  // not be opened at start.
  std::string problem = !reason.empty()     ? std::string(reason)
                        : !problem_.empty() ? problem_
                                            : std::string("the storage refused the write");
  if (problem == problem_) return;
  problem_ = std::move(problem);
  announce();
}

void StorageHealth::writeSucceeded() {
  if (problem_.empty()) return;
  problem_.clear();
  announce();
}

void StorageHealth::notice(std::string text) {
  notices_.push_back(std::move(text));
  announce();
}

void StorageHealth::announce() {
  events_.emit("storage-status", {{"ok", ok()}, {"problem", problem_}, {"notices", notices_}});
}

}  // namespace morrowly
