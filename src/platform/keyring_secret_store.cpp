/*
 * Keeps the session secret in the desktop keyring through libsecret's asynchronous calls, keyed by
 * backend URL and data folder. It switches to a FileSecretStore when no session bus exists or a
 * keyring call fails, and never goes back. Each keyring call counts as pending work and carries
 * its answer handler in a heap Call, which finishCall frees. The handler checks a shared alive
 * flag, so an answer that arrives after the store is destroyed reaches no caller.
 */
#include "platform/keyring_secret_store.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <memory>

namespace morrowly::platform {
namespace {

// Items are matched on both attributes, so each backend and data folder pair has its own secret.
const SecretSchema* schema() {
  static const SecretSchema s = {"app.morrowly.Session",
                                 SECRET_SCHEMA_NONE,
                                 {{"backend", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {"data-folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                  {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 nullptr};
  return &s;
}

// Without a session bus no keyring can answer; asking would only wait for a timeout.
bool sessionBusPresent() {
  // Either a bus address in the environment or a bus socket in the runtime directory counts as a
  // session bus.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus");
}

// One keyring call in flight and what to do with its answer.
struct Call {
  std::function<void(GObject*, GAsyncResult*)> finish;
};

void finishCall(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Call> call(static_cast<Call*>(data));
  call->finish(source, result);
}

}  // namespace

KeyringSecretStore::KeyringSecretStore(std::string backendUrl, const std::filesystem::path& dataFolder,
                                       Console& console, PendingWork& pending)
    : backendUrl_(std::move(backendUrl)),
      dataFolder_(dataFolder.string()),
      console_(console),
      pending_(pending),
      file_(dataFolder / "session.secret", pending),
      useFile_(!sessionBusPresent()) {}

// Callbacks hold copies of this flag, so one that finishes after destruction sees false and calls
// nothing.
KeyringSecretStore::~KeyringSecretStore() { *alive_ = false; }

// Switches to the file for good and marks the notice as given, so noteFile never warns a second
// time.
void KeyringSecretStore::fallBack(const std::string& why) {
  useFile_ = true;
  noted_ = true;
  console_.warn("No keyring is available (" + why +
                "); the session is kept in a file of the data folder that only you can read");
}

void KeyringSecretStore::noteFile() {
  if (!noted_) fallBack("no desktop session bus");
}

void KeyringSecretStore::load(std::function<void(std::optional<std::string>)> done) {
  if (useFile_) {
    noteFile();
    file_.load(std::move(done));
    return;
  }
  pending_.begin();
  auto* call = new Call{};
  call->finish = [this, alive = alive_, done](GObject*, GAsyncResult* result) {
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_finish(result, &error);
    if (*alive) {
      if (error) {
        fallBack(error->message);
        // The failed lookup is retried on the file, and the same done receives that answer.
        file_.load(done);
      } else {
        done(secret ? std::optional<std::string>(secret) : std::nullopt);
      }
    }
    if (error) g_error_free(error);
    secret_password_free(secret);
    // Ended on every path, after done has run, even when the store is gone.
    pending_.end();
  };
  secret_password_lookup(schema(), nullptr, &finishCall, call, "backend", backendUrl_.c_str(), "data-folder",
                         dataFolder_.c_str(), nullptr);
}

void KeyringSecretStore::save(std::string secret, std::function<void(bool)> done) {
  if (useFile_) {
    noteFile();
    file_.save(std::move(secret), std::move(done));
    return;
  }
  pending_.begin();
  auto* call = new Call{};
  // The secret is copied into the callback so it can be written to the file if the keyring refuses
  // it.
  call->finish = [this, alive = alive_, secret, done](GObject*, GAsyncResult* result) {
    GError* error = nullptr;
    const gboolean ok = secret_password_store_finish(result, &error);
    if (*alive) {
      if (error) {
        fallBack(error->message);
        file_.save(secret, done);
      } else {
        done(ok);
      }
    }
    if (error) g_error_free(error);
    pending_.end();
  };
  secret_password_store(schema(), SECRET_COLLECTION_DEFAULT, "Morrowly session", secret.c_str(), nullptr, &finishCall,
                        call, "backend", backendUrl_.c_str(), "data-folder", dataFolder_.c_str(), nullptr);
}

void KeyringSecretStore::clear(std::function<void()> done) {
  // A session once kept in the file must not outlive a sign-out either.
  file_.remove();
  if (useFile_) {
    file_.clear(std::move(done));
    return;
  }
  pending_.begin();
  auto* call = new Call{};
  call->finish = [this, alive = alive_, done](GObject*, GAsyncResult* result) {
    GError* error = nullptr;
    // A failed clear is not retried on the file; done is called either way, while the store is
    // alive.
    secret_password_clear_finish(result, &error);
    if (error) g_error_free(error);
    if (*alive) done();
    pending_.end();
  };
  secret_password_clear(schema(), nullptr, &finishCall, call, "backend", backendUrl_.c_str(), "data-folder",
                        dataFolder_.c_str(), nullptr);
}

}  // namespace morrowly::platform
