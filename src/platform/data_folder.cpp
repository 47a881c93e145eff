/*
 * Chooses the data folder from an option, then environment variables, then the home folder, and
 * creates it for the user alone.
 */
#include "platform/data_folder.h"

#include <glib.h>

#include <cerrno>
#include <cstdlib>

namespace morrowly::platform {

std::filesystem::path resolveDataFolder(const std::optional<std::string>& option) {
  // An empty option or variable counts as unset. With no HOME, the path is taken relative to the
  // working folder.
  if (option && !option->empty()) return std::filesystem::absolute(*option);
  if (const char* env = std::getenv("MORROWLY_DATA_DIR"); env && *env) return std::filesystem::absolute(env);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "morrowly";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "morrowly";
}

Result<std::filesystem::path> createDataFolder(const std::filesystem::path& folder) {
  if (g_mkdir_with_parents(folder.c_str(), 0700) != 0)
    return Error{"cannot create " + folder.string() + ": " + g_strerror(errno)};
  return folder;
}

}  // namespace morrowly::platform
