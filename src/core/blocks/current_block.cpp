/*
 * Tracks which block the local minute falls in. While at least one view watches, a scheduler timer
 * rereads the minute every 30 s, and a settings listener recomputes the block using the held
 * minute. Each recompute emits an event only when the block name changes. With no watchers nothing
 * is held, and queries compute the answer from the clock directly.
 */
#include "core/blocks/current_block.h"

#include <chrono>

#include "core/blocks/block_list.h"

namespace morrowly::blocks {

namespace {
constexpr std::chrono::milliseconds kRereadPeriod{30'000};
}  // namespace

int currentMinuteOfDay(const Clock& clock, const time::Zone& zone) { return time::minuteOfDay(clock.now(), zone); }

CurrentBlockClock::CurrentBlockClock(Services& services, state::SettingsStore& settings, time::Zone zone)
    : services_(services), settings_(settings), zone_(std::move(zone)) {
  settingsListener_ = settings_.changes().listen([this] {
    // Changes are ignored while nobody watches, since the next watch rereads anyway.
    if (!watchers_.empty()) recompute();
  });
}

CurrentBlockClock::~CurrentBlockClock() {
  // Both callbacks capture this, so they are detached before the object goes away.
  settings_.changes().unlisten(settingsListener_);
  if (timer_ != 0) services_.scheduler.cancel(timer_);
}

CurrentBlockClock::WatchId CurrentBlockClock::watch() {
  const WatchId id = nextWatch_++;
  watchers_.insert(id);
  // Only the first watcher starts the timer; a timer_ of 0 means none is running.
  if (timer_ == 0) timer_ = services_.scheduler.every(kRereadPeriod, [this] { reread(); });
  reread();
  return id;
}

void CurrentBlockClock::unwatch(WatchId id) {
  watchers_.erase(id);
  if (watchers_.empty() && timer_ != 0) {
    services_.scheduler.cancel(timer_);
    timer_ = 0;
  }
}

std::optional<std::string> CurrentBlockClock::currentBlock() const {
  return watchers_.empty() ? blockAtMinute(settings_, minute()) : current_;
}

int CurrentBlockClock::minute() const {
  return watchers_.empty() ? currentMinuteOfDay(services_.clock, zone_) : minute_;
}

void CurrentBlockClock::reread() {
  minute_ = currentMinuteOfDay(services_.clock, zone_);
  recompute();
}

void CurrentBlockClock::recompute() {
  auto name = blockAtMinute(settings_, minute_);
  if (name == current_) return;
  current_ = std::move(name);
  services_.events.emit("current-block-changed", {{"name", current_ ? nlohmann::json(*current_) : nlohmann::json()}});
}

}  // namespace morrowly::blocks
