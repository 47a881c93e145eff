#pragma once

#include <webkit2/webkit2.h>

namespace morrowly::shell {

inline constexpr const char* kAppScheme = "morrowly";
inline constexpr const char* kAppOrigin = "morrowly://app/";

// The face needs no network: scripts, styles, fonts and media come only from the app's
// own scheme, nothing may frame it or be framed by it.
inline constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self' 'unsafe-inline'; font-src 'self'; "
    "img-src 'self' data:; media-src 'self' data: blob:; connect-src 'self'; frame-src 'none'; "
    "frame-ancestors 'none'; object-src 'none'; base-uri 'none'; form-action 'none'";

// Serves the embedded face under morrowly://app/.
void registerAppScheme(WebKitWebContext* context);

}  // namespace morrowly::shell
