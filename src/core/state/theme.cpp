/*
 * Turns a stored theme value into "light" or "dark", normalising it first so that an unusable
 * value follows the desktop appearance.
 */
#include "core/state/theme.h"

#include "core/state/settings_rules.h"

namespace morrowly::state {

std::string resolveTheme(const nlohmann::json& theme, const Appearance& appearance) {
  const std::string value = normalizeTheme(theme);
  if (value == "system") return appearance.dark ? "dark" : "light";
  return value;
}

}  // namespace morrowly::state
