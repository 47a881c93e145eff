/*
 * Keeps the zone and the locale in function-local statics built on first use, then pairs them with
 * the clock's current time.
 */
#include "bridge/composer_env.h"

namespace morrowly::bridge {

const time::Zone& localZone() {
  static const time::Zone zone = time::Zone::local();
  return zone;
}

const time::UserLocale& userLocale() {
  static const time::UserLocale locale = time::UserLocale::user();
  return locale;
}

composer::ComposerEnv composerEnv(App& app) { return {app.services().clock.now(), localZone(), userLocale()}; }

}  // namespace morrowly::bridge
