#pragma once

#include <filesystem>

#include "core/sync/secret_store.h"
#include "platform/pending_work.h"

namespace morrowly::platform {

// The secret in a file that only its owner may read or write (mode 0600), replaced
// atomically and synced to disk before a save reports success. Where no keyring runs.
class FileSecretStore : public sync::SecretStore {
 public:
  FileSecretStore(std::filesystem::path file, PendingWork& pending) : file_(std::move(file)), pending_(pending) {}

  void load(std::function<void(std::optional<std::string>)> done) override;
  void save(std::string secret, std::function<void(bool)> done) override;
  void clear(std::function<void()> done) override;

  // The same calls, answered at once (for the keyring's fallback).
  std::optional<std::string> read() const;
  bool write(const std::string& secret) const;
  void remove() const;

 private:
  std::filesystem::path file_;
  PendingWork& pending_;
};

}  // namespace morrowly::platform
