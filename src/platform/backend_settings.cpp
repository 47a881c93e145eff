/*
 * Builds the backend configuration from the compiled-in URL and key, with a set environment
 * variable replacing either one.
 */
#include "platform/backend_settings.h"

#include <cstdlib>
#include <string>

namespace morrowly::platform {
namespace {

std::string setting(const char* name, const char* built) {
  const char* value = std::getenv(name);
  return value ? value : built;
}

}  // namespace

sync::BackendConfig backendConfigFromBuild() {
  // A variable that is set but empty still replaces the built value. Every trailing slash is then
  // stripped from the URL, so an address ending in "//" loses both.
  sync::BackendConfig config{setting("MORROWLY_BACKEND_URL", MORROWLY_BACKEND_URL),
                             setting("MORROWLY_BACKEND_KEY", MORROWLY_BACKEND_KEY)};
  while (!config.url.empty() && config.url.back() == '/') config.url.pop_back();
  return config;
}

}  // namespace morrowly::platform
