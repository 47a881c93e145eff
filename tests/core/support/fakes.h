/*
 * Test doubles for the core's service interfaces, each moved only by the test. There is a settable
 * clock, a scheduler whose timers fire only inside advance, a console and an event sink that
 * record every call, and a counter-based id generator. FakeServices holds one of each, plus an
 * in-memory store and a StorageHealth that reports to the same event recorder. services() builds a
 * Services from these members, so tests inspect the very fakes the code under test used.
 */
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/base/services.h"
#include "core/state/key_value_store.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::fakes {

class FakeClock : public Clock {
 public:
  // The clock is separate from FakeScheduler's own counter, so a test that needs both must advance
  // each one.
  explicit FakeClock(time::Instant now = {}) : now_(now) {}
  time::Instant now() const override { return now_; }
  void set(time::Instant now) { now_ = now; }
  void advance(std::int64_t ms) { now_ = now_.plusMs(ms); }

 private:
  time::Instant now_;
};

// Timers that fire only when the test moves time on.
class FakeScheduler : public Scheduler {
 public:
  TimerId after(std::chrono::milliseconds delay, std::function<void()> callback) override {
    return add(delay.count(), std::move(callback), false);
  }
  TimerId every(std::chrono::milliseconds period, std::function<void()> callback) override {
    return add(period.count(), std::move(callback), true);
  }
  void cancel(TimerId id) override { timers_.erase(id); }

  // Fires due timers one at a time, in order of due time, up to now+ms. Before each callback, now_
  // is set to that timer's due time, so a timer added by a callback is based on the right time and
  // still fires if it falls due in the window. Equal due times fire lowest id first. A repeating
  // timer is rescheduled, and a one-shot erased, before its callback runs, so a callback may
  // cancel its own timer. For example, every(10) with advance(25) fires at 10 and 20 and leaves
  // now at 25.
  void advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (true) {
      auto next = timers_.end();
      for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due <= target && (next == timers_.end() || it->second.due < next->second.due)) next = it;
      if (next == timers_.end()) break;
      now_ = next->second.due;
      const TimerId id = next->first;
      auto callback = next->second.callback;
      if (next->second.period > 0) {
        next->second.due += next->second.period;
      } else {
        timers_.erase(next);
      }
      callback();
      (void)id;
    }
    now_ = target;
  }
  std::size_t pending() const { return timers_.size(); }

 private:
  struct Timer {
    std::int64_t due, period;
    std::function<void()> callback;
  };
  // The due time is measured from the scheduler's own now_, which starts at 0. A repeating timer's
  // period equals its delay. Ids start at 1 and are never reused.
  TimerId add(std::int64_t delay, std::function<void()> callback, bool repeat) {
    const TimerId id = next_++;
    timers_[id] = Timer{now_ + delay, repeat ? delay : 0, std::move(callback)};
    return id;
  }
  std::int64_t now_ = 0;
  TimerId next_ = 1;
  std::map<TimerId, Timer> timers_;
};

class RecordingConsole : public Console {
 public:
  void log(Level, std::string_view message) override { lines.emplace_back(message); }
  bool contains(std::string_view text) const {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

class RecordingEvents : public EventSink {
 public:
  void emit(std::string_view name, const nlohmann::json& payload) override {
    events.emplace_back(std::string(name), payload);
  }
  std::vector<std::pair<std::string, nlohmann::json>> events;
};

// Predictable ids: 00000000-0000-4000-8000-000000000001, ...002, ...
class SequentialIds : public IdGenerator {
 public:
  std::string uuidV4() override {
    char buf[40];
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012llu", static_cast<unsigned long long>(++count_));
    return buf;
  }

 private:
  std::uint64_t count_ = 0;
};

// One bundle of fakes wired as the core's services, in the zone of TZ and in English.
struct FakeServices {
  MemoryKeyValueStore storage;
  FakeClock clock;
  FakeScheduler scheduler;
  RecordingConsole console;
  RecordingEvents events;
  SequentialIds ids;
  // events is declared above health, so it is constructed before health is given it.
  StorageHealth health{events};
  time::Zone zone = time::Zone::local();
  time::UserLocale locale = time::UserLocale::named("en_US");
  Services services() { return Services{storage, health, clock, scheduler, console, events, ids, zone, locale}; }
};

}  // namespace morrowly::fakes
