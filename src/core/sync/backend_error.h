#pragma once

#include <string>

#include "core/sync/http_client.h"

namespace morrowly::sync {

// The message shown for a refused or failed backend request, read as the official
// clients read it from any of the four error shapes: the first text among `msg`,
// `message`, `error_description` and `error`, else the body's JSON text.
std::string backendErrorMessage(const HttpResponse& response);

}  // namespace morrowly::sync
