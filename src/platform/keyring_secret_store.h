#pragma once

#include <memory>
#include <string>

#include "core/base/services.h"
#include "platform/file_secret_store.h"

namespace morrowly::platform {

// The session in the desktop keyring (Secret Service through libsecret, asynchronous,
// so the main loop never waits on it), one item per backend and data folder. Where no
// keyring answers, it falls back for good to a file only the user can read, and says
// so on the console.
class KeyringSecretStore : public sync::SecretStore {
 public:
  KeyringSecretStore(std::string backendUrl, const std::filesystem::path& dataFolder, Console& console,
                     PendingWork& pending);
  ~KeyringSecretStore() override;

  void load(std::function<void(std::optional<std::string>)> done) override;
  void save(std::string secret, std::function<void(bool)> done) override;
  void clear(std::function<void()> done) override;

 private:
  void fallBack(const std::string& why);
  // Says once, at first use, that the file stands in for the keyring.
  void noteFile();

  std::string backendUrl_;
  std::string dataFolder_;
  Console& console_;
  PendingWork& pending_;
  FileSecretStore file_;
  bool useFile_;
  bool noted_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace morrowly::platform
