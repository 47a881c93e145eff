#pragma once

#include <functional>

#include "platform/pending_work.h"

namespace morrowly::platform {

// Runs `work` on the next turn of the GLib main loop, counted as pending until it has.
void postToMainLoop(PendingWork& pending, std::function<void()> work);

}  // namespace morrowly::platform
