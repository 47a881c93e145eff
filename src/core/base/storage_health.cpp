#include "core/base/storage_health.h"

#include "core/base/services.h"

namespace morrowly {

void StorageHealth::writeFailed(std::string_view reason) {
  ++failures_;
  std::string problem = reason.empty() ? "the storage refused the write" : std::string(reason);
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
