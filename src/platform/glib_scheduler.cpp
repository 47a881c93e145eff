/*
 * Keeps each timer's record in timers_ under its id and passes the record itself as the GLib
 * source's user data. fire runs the callback and decides whether the source repeats; cancel
 * removes both the source and the record.
 */
#include "platform/glib_scheduler.h"

#include <glib.h>

namespace morrowly::platform {

struct GlibScheduler::Timer {
  GlibScheduler* owner;
  TimerId id;
  guint source;
  bool repeat;
  std::function<void()> callback;
};

GlibScheduler::GlibScheduler() = default;

GlibScheduler::~GlibScheduler() {
  // Removing every source means fire never runs against records that have been freed.
  for (auto& [id, timer] : timers_) g_source_remove(timer->source);
}

Scheduler::TimerId GlibScheduler::after(std::chrono::milliseconds delay, std::function<void()> callback) {
  return add(delay, std::move(callback), false);
}

Scheduler::TimerId GlibScheduler::every(std::chrono::milliseconds period, std::function<void()> callback) {
  return add(period, std::move(callback), true);
}

Scheduler::TimerId GlibScheduler::add(std::chrono::milliseconds delay, std::function<void()> callback, bool repeat) {
  const TimerId id = nextId_++;
  auto timer = std::make_unique<Timer>(Timer{this, id, 0, repeat, std::move(callback)});
  timer->source = g_timeout_add(static_cast<guint>(delay.count()), &GlibScheduler::fire, timer.get());
  timers_.emplace(id, std::move(timer));
  return id;
}

int GlibScheduler::fire(void* data) {
  auto* timer = static_cast<Timer*>(data);
  // The owner, id and repeat flag are read now, because after the callback the record may be gone.
  GlibScheduler* owner = timer->owner;
  const TimerId id = timer->id;
  const bool repeat = timer->repeat;
  // Copy first: the callback may cancel its own timer.
  auto callback = timer->callback;
  // A one-shot timer leaves the map before it runs. pendingOneShots then no longer counts it, and
  // cancelling it from its own callback does nothing.
  if (!repeat) owner->timers_.erase(id);
  callback();
  // A repeating timer continues only if its callback did not cancel it.
  return repeat && owner->timers_.count(id) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
}

void GlibScheduler::cancel(TimerId id) {
  const auto it = timers_.find(id);
  if (it == timers_.end()) return;
  g_source_remove(it->second->source);
  timers_.erase(it);
}

std::size_t GlibScheduler::pendingOneShots() const {
  std::size_t count = 0;
  for (const auto& [id, timer] : timers_) count += timer->repeat ? 0 : 1;
  return count;
}

}  // namespace morrowly::platform
