/*
 * Keeps the one live pomodoro state, loads it at construction by laying the stored document over a
 * fresh state, and routes every later change through `update`. A change that alters the state is
 * written as its persisted fields, announced through the notifier, and then `followRunning` starts
 * or stops the one-second ticker to match `isRunning`. The day check runs every minute for the
 * store's whole life, and the destructor cancels it together with any ticker.
 */
#include "core/pomodoro/pomodoro_store.h"

#include <chrono>

namespace morrowly::pomodoro {

namespace {
constexpr std::chrono::milliseconds kTickPeriod{1000};
constexpr std::chrono::milliseconds kDayCheckPeriod{60'000};
}  // namespace

// `today()` in the initializer of `state_` reads `services_` and `zone_`, so those two members
// must stay declared before `state_`.
PomodoroStore::PomodoroStore(Services& services, time::Zone zone)
    : services_(services),
      zone_(std::move(zone)),
      document_(services, "morrowly-pomodoro"),
      notifier_(services.events, "pomodoro"),
      state_(freshPomodoro(today())) {
  // The merge happens before any scheduling, so the first day check and ticker decision see the
  // stored values.
  if (const auto persisted = document_.read()) state_ = mergePersisted(*persisted, state_);
  // Goes through `update`, so a count reset on a new day is written back at once.
  checkDayReset();
  dayCheck_ = services_.scheduler.every(kDayCheckPeriod, [this] { checkDayReset(); });
  // A timer stored as running starts ticking again here, from its stored seconds.
  followRunning();
}

void PomodoroStore::reloadFromStorage() {
  // Starting from a fresh state means fields the new document lacks, and the screen flags, do not
  // keep their old values.
  state_ = freshPomodoro(today());
  if (const auto persisted = document_.read()) state_ = mergePersisted(*persisted, state_);
  // The replacement skips `update`, so listeners are told here; the day check and ticker sync then
  // run against the reloaded state.
  notifier_.changed();
  checkDayReset();
  followRunning();
}

PomodoroStore::~PomodoroStore() {
  services_.scheduler.cancel(dayCheck_);
  // `ticker_` is 0 whenever no ticker is scheduled, so only a live one is cancelled.
  if (ticker_ != 0) services_.scheduler.cancel(ticker_);
}

time::LocalDate PomodoroStore::today() const { return time::localDateOf(services_.clock.now(), zone_); }

template <class Change>
void PomodoroStore::update(Change change) {
  // The change works on a copy; if it leaves every field equal, nothing is written, announced or
  // rescheduled, so pausing a paused timer does nothing.
  PomodoroState next = state_;
  change(next);
  if (next == state_) return;
  state_ = std::move(next);
  document_.write(persistedFields(state_));
  notifier_.changed();
  followRunning();
}

void PomodoroStore::followRunning() {
  if (state_.isRunning && ticker_ == 0) {
    // Only one ticker ever exists: a running state with a ticker already set is left alone.
    ticker_ = services_.scheduler.every(kTickPeriod, [this] { tick(); });
  } else if (!state_.isRunning && ticker_ != 0) {
    services_.scheduler.cancel(ticker_);
    ticker_ = 0;
  }
}

void PomodoroStore::start() {
  const auto day = today();
  update([&](PomodoroState& s) {
    // The day check is made in the same change, so a count from an earlier day is cleared before
    // the timer runs.
    pomodoro::checkDayReset(s, day);
    s.isRunning = true;
  });
}

void PomodoroStore::pause() {
  update([](PomodoroState& s) { s.isRunning = false; });
}

void PomodoroStore::reset() {
  update([](PomodoroState& s) {
    s.isRunning = false;
    // Phase and completed count stay; only the seconds return to the phase's full length, e.g. 300
    // in a short break.
    s.secondsLeft = phaseLength(s.phase);
  });
}

void PomodoroStore::skipToNextPhase() { update(endPhase); }

void PomodoroStore::tick() {
  const auto day = today();
  // When this tick ends the phase, `isRunning` becomes false and `followRunning` cancels the
  // ticker in the same update.
  update([&](PomodoroState& s) { pomodoro::tick(s, day); });
}

void PomodoroStore::checkDayReset() {
  const auto day = today();
  update([&](PomodoroState& s) { pomodoro::checkDayReset(s, day); });
}

void PomodoroStore::setLinkedTaskTitle(std::optional<std::string> title) {
  update([&](PomodoroState& s) { s.linkedTaskTitle = std::move(title); });
}

void PomodoroStore::setPanelOpen(bool open) {
  update([&](PomodoroState& s) { s.panelOpen = open; });
}

void PomodoroStore::togglePanelOpen() { setPanelOpen(!state_.panelOpen); }

void PomodoroStore::setDockExpanded(bool expanded) {
  update([&](PomodoroState& s) { s.dockExpanded = expanded; });
}

void PomodoroStore::toggleDockExpanded() { setDockExpanded(!state_.dockExpanded); }

}  // namespace morrowly::pomodoro
