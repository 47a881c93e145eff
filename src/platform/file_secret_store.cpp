/*
 * Stores one secret in a file and answers through the main loop. read, write and remove work at
 * once. load, save and clear do the same work on the calling thread and post only the answer
 * through postToMainLoop.
 */
#include "platform/file_secret_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/main_loop.h"

namespace morrowly::platform {
namespace {

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // Any failed or zero-byte write ends the attempt, and write then removes the temporary file.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::optional<std::string> FileSecretStore::read() const {
  std::ifstream in(file_, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileSecretStore::write(const std::string& secret) const {
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  const auto temporary = file_.string() + ".new";
  // Created 0600 from the start, so the secret is never readable by others, even briefly.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // fchmod also covers a .new file left by an earlier run, whose mode O_CREAT would not change.
  const bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, secret) && ::fsync(fd) == 0;
  ::close(fd);
  // rename replaces the old file in one step, so a reader sees either the old secret or the new
  // one, never half of either. The folder sync then makes the rename durable.
  if (!ok || ::rename(temporary.c_str(), file_.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  syncFolder(file_.parent_path());
  return true;
}

void FileSecretStore::remove() const {
  ::unlink(file_.c_str());
  syncFolder(file_.parent_path());
}

void FileSecretStore::load(std::function<void(std::optional<std::string>)> done) {
  postToMainLoop(pending_, [text = read(), done] { done(text); });
}

void FileSecretStore::save(std::string secret, std::function<void(bool)> done) {
  const bool ok = write(secret);
  postToMainLoop(pending_, [ok, done] { done(ok); });
}

void FileSecretStore::clear(std::function<void()> done) {
  remove();
  postToMainLoop(pending_, std::move(done));
}

}  // namespace morrowly::platform
