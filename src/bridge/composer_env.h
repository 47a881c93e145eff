#pragma once

#include "core/app/app.h"
#include "core/composer/composer_when.h"

namespace morrowly::bridge {

// The machine's zone and the user's locale, read once per process as the page reads them
// once per load.
const time::Zone& localZone();
const time::UserLocale& userLocale();

// Now, in the local zone, in the user's locale.
composer::ComposerEnv composerEnv(App& app);

}  // namespace morrowly::bridge
