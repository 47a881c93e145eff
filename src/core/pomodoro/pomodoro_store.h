#pragma once

#include <optional>
#include <string>

#include "core/base/services.h"
#include "core/pomodoro/pomodoro_state.h"
#include "core/state/store_document.h"
#include "core/time/zone.h"

namespace morrowly::pomodoro {

// The focus timer, persisted under "morrowly-pomodoro". It owns the only ticker (every
// second while running) and the day check (every minute), both on the main loop. A timer
// stored as running carries on from its stored seconds at the next launch; time spent
// closed is not counted.
class PomodoroStore {
 public:
  PomodoroStore(Services& services, time::Zone zone);
  ~PomodoroStore();
  PomodoroStore(const PomodoroStore&) = delete;
  PomodoroStore& operator=(const PomodoroStore&) = delete;

  const PomodoroState& state() const { return state_; }
  std::uint64_t revision() const { return notifier_.revision(); }

  void start();
  void pause();
  void reset();
  void skipToNextPhase();
  void tick();
  void checkDayReset();
  void setLinkedTaskTitle(std::optional<std::string> title);
  void setPanelOpen(bool open);
  void togglePanelOpen();
  void setDockExpanded(bool expanded);
  void toggleDockExpanded();
  // Reads the stored document again after storage was replaced underneath (a restore).
  void reloadFromStorage();

 private:
  time::LocalDate today() const;
  // Applies a change; a real change is written, announced and may start or stop the ticker.
  template <class Change>
  void update(Change change);
  void followRunning();

  Services& services_;
  time::Zone zone_;
  state::StoreDocument document_;
  state::ChangeNotifier notifier_;
  PomodoroState state_;
  Scheduler::TimerId ticker_ = 0;
  Scheduler::TimerId dayCheck_ = 0;
};

}  // namespace morrowly::pomodoro
