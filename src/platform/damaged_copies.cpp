/*
 * Keeps copies of text or of a database that could not be used beside the data. Each keeper first
 * looks in the folder for an earlier copy whose name has the same prefix and suffix and whose
 * content matches, and returns that. Otherwise it picks a dated name, adding -2, -3 and so on when
 * a name is taken. It then writes the copy, syncs it and the folder, and returns its path.
 */
#include "platform/damaged_copies.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace morrowly::platform {
namespace {

namespace fs = std::filesystem;

// Gives the whole file as bytes, or nullopt when it cannot be opened, so a missing file never
// equals any text.
std::optional<std::string> contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// True when both files are missing and false when only one is; otherwise sizes are compared first,
// then the content in 32 KiB blocks. Two missing write-ahead logs therefore count as the same.
bool sameContents(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool aExists = fs::exists(a, ec), bExists = fs::exists(b, ec);
  if (!aExists || !bExists) return aExists == bExists;
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  std::ifstream left(a, std::ios::binary), right(b, std::ios::binary);
  char x[1 << 15], y[1 << 15];
  while (left && right) {
    left.read(x, sizeof x);
    right.read(y, sizeof y);
    const auto read = static_cast<std::size_t>(left.gcount());
    if (left.gcount() != right.gcount() || std::memcmp(x, y, read) != 0) return false;
  }
  return left.eof() && right.eof();
}

// An earlier copy of the same content: a file in `folder` named `prefix...suffix` for which
// `same` holds.
template <class Same>
std::optional<fs::path> earlierCopy(const fs::path& folder, const std::string& prefix, std::string_view suffix,
                                    Same same) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The name must be longer than prefix plus suffix, so a bare prefix with no stamp never
    // matches.
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    if (same(entry.path())) return entry.path();
  }
  return std::nullopt;
}

bool syncPath(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A path `<folder>/<base><-n><suffix>` that names no file yet; the caller creates it exclusively.
fs::path freshName(const fs::path& folder, const std::string& base, std::string_view suffix, int attempt) {
  // Attempt 0 gives the bare base, attempt 1 gives base-2, and attempt 2 gives base-3. For
  // example, with base b and suffix .json: b.json, b-2.json, b-3.json.
  return folder / (base + (attempt == 0 ? "" : "-" + std::to_string(attempt + 1)) + std::string(suffix));
}

Error failure(const std::string& what, int error) { return Error{what + ": " + std::strerror(error)}; }

}  // namespace

std::string localStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

Result<fs::path> keepTextAside(const fs::path& folder, std::string_view stem, std::string_view text) {
  const std::string prefix = std::string(stem) + ".unreadable-";
  if (auto earlier = earlierCopy(folder, prefix, ".json", [&](const fs::path& p) { return contents(p) == text; }))
    return *earlier;
  const std::string base = prefix + localStamp();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path path = freshName(folder, base, ".json", attempt);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // O_EXCL makes creation fail on an existing file, so a name taken since it was chosen is
    // skipped rather than overwritten.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return failure("cannot create " + path.string(), errno);
    std::size_t written = 0;
    while (written < text.size()) {
      const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      written += static_cast<std::size_t>(n);
    }
    // errno is saved before fsync and close can change it; a failure that left errno at 0 is
    // reported as EIO.
    const int error = errno;
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
      // A partly written file is removed, so no incomplete copy is left under a dated name.
      fs::remove(path);
      return failure("cannot write " + path.string(), error ? error : EIO);
    }
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    return path;
  }
  return Error{"no free name for a copy in " + folder.string()};
}

Result<fs::path> keepDamagedDatabase(const fs::path& file) {
  const fs::path folder = file.parent_path();
  const fs::path wal = fs::path(file.string() + "-wal");
  const std::string prefix = file.filename().string() + ".damaged-";
  const auto sameAsFile = [&](const fs::path& copy) {
    const std::string name = copy.filename().string();
    // Copies of the log and shared-memory files sit beside the main copies under the same prefix;
    // they are never taken for a database copy.
    if (name.ends_with("-wal") || name.ends_with("-shm")) return false;
    // The main files must match and so must their logs, with both logs missing counting as equal.
    return sameContents(copy, file) && sameContents(fs::path(copy.string() + "-wal"), wal);
  };
  if (auto earlier = earlierCopy(folder, prefix, "", sameAsFile)) return *earlier;
  const std::string base = prefix + localStamp();
  std::error_code ec;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path copy = freshName(folder, base, "", attempt);
    // A name is skipped when either the copy or its log name is taken, so a log never lands beside
    // another copy.
    if (fs::exists(copy, ec) || fs::exists(copy.string() + "-wal", ec)) continue;
    // copy_file with no options refuses an existing target, so nothing is ever replaced.
    if (!fs::copy_file(file, copy, ec)) return Error{"cannot copy " + file.string() + ": " + ec.message()};
    if (fs::exists(wal, ec) && !fs::copy_file(wal, copy.string() + "-wal", ec))
      return Error{"cannot copy " + wal.string() + ": " + ec.message()};
    const fs::path copiedLog = copy.string() + "-wal";
    if (!syncPath(copy, O_RDONLY) || (fs::exists(copiedLog, ec) && !syncPath(copiedLog, O_RDONLY)))
      return failure("cannot write " + copy.string(), errno);
    syncPath(folder, O_RDONLY | O_DIRECTORY);
    return copy;
  }
  return Error{"no free name for a copy in " + folder.string()};
}

}  // namespace morrowly::platform
