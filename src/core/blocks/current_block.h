#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "core/base/services.h"
#include "core/state/settings_store.h"
#include "core/time/zone.h"

namespace morrowly::blocks {

// The local wall-clock minute of the day; seconds are ignored.
int currentMinuteOfDay(const Clock& clock, const time::Zone& zone);

// The block the clock is in, kept up to date while any view watches it. The minute is
// read when watching begins and every 30 s after that (not aligned to minute boundaries),
// and the block is recomputed at once when the settings change. Each change of the
// current block is announced to the face as "current-block-changed" with its `name`.
class CurrentBlockClock {
 public:
  CurrentBlockClock(Services& services, state::SettingsStore& settings, time::Zone zone);
  ~CurrentBlockClock();
  CurrentBlockClock(const CurrentBlockClock&) = delete;
  CurrentBlockClock& operator=(const CurrentBlockClock&) = delete;

  using WatchId = std::uint64_t;
  // A view that shows the current block starts watching, and stops when it goes away.
  WatchId watch();
  void unwatch(WatchId id);

  // The block of the held minute while watched, else of the minute now.
  std::optional<std::string> currentBlock() const;
  int minute() const;

 private:
  void reread();
  void recompute();

  Services& services_;
  state::SettingsStore& settings_;
  time::Zone zone_;
  state::ChangeNotifier::ListenerId settingsListener_;
  std::set<WatchId> watchers_;
  WatchId nextWatch_ = 1;
  Scheduler::TimerId timer_ = 0;
  int minute_ = 0;
  std::optional<std::string> current_;
};

}  // namespace morrowly::blocks
