/*
 * Queues work as a default-priority idle source on the GLib main loop and keeps it counted in
 * PendingWork from posting until it has run.
 */
#include "platform/main_loop.h"

#include <glib.h>

namespace morrowly::platform {

void postToMainLoop(PendingWork& pending, std::function<void()> work) {
  struct Job {
    PendingWork& pending;
    std::function<void()> work;
  };
  pending.begin();
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto* job = static_cast<Job*>(data);
        job->work();
        // Ended after work, so work that posts more keeps the count above zero.
        job->pending.end();
        return G_SOURCE_REMOVE;
      },
      new Job{pending, std::move(work)}, [](gpointer data) { delete static_cast<Job*>(data); });
}

}  // namespace morrowly::platform
