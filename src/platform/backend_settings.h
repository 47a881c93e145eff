#pragma once

#include "core/sync/backend_config.h"

namespace morrowly::platform {

// The backend named by the build (MORROWLY_BACKEND_URL / MORROWLY_BACKEND_KEY), each
// overridden by the environment variable of the same name when that is set (tests
// point the app at a local double this way).
sync::BackendConfig backendConfigFromBuild();

}  // namespace morrowly::platform
