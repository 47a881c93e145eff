#include "platform/data_folder.h"

#include <cstdlib>

namespace morrowly::platform {

std::filesystem::path resolveDataFolder(const std::optional<std::string>& option) {
  if (option && !option->empty()) return std::filesystem::absolute(*option);
  if (const char* env = std::getenv("MORROWLY_DATA_DIR"); env && *env) return std::filesystem::absolute(env);
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "morrowly";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "morrowly";
}

}  // namespace morrowly::platform
