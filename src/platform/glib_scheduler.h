#pragma once

#include <map>
#include <memory>

#include "core/base/services.h"

namespace morrowly::platform {

// Timers on the GLib main loop, so callbacks run on the main thread between other work.
class GlibScheduler : public Scheduler {
 public:
  GlibScheduler();
  ~GlibScheduler() override;
  TimerId after(std::chrono::milliseconds delay, std::function<void()> callback) override;
  TimerId every(std::chrono::milliseconds period, std::function<void()> callback) override;
  void cancel(TimerId id) override;

  // One-shot timers still waiting (the command line runs the loop until none are left).
  std::size_t pendingOneShots() const;

 private:
  struct Timer;
  TimerId add(std::chrono::milliseconds delay, std::function<void()> callback, bool repeat);
  static int fire(void* data);

  TimerId nextId_ = 1;
  std::map<TimerId, std::unique_ptr<Timer>> timers_;
};

}  // namespace morrowly::platform
