#include <algorithm>

#include "bridge/method_table.h"
#include "core/pomodoro/pomodoro_store.h"

namespace morrowly::bridge {

void addPomodoroMethods(MethodTable& table) {
  // Every operation answers with the timer's new state, so the face needs no second round trip.
  const auto operation = [&table](std::string name, auto apply) {
    table.add("pomodoro." + name, [apply](CallContext& c, const Params& p) {
      apply(c.app.pomodoro(), p);
      return pomodoro::toJson(c.app.pomodoro().state());
    });
  };
  table.add("pomodoro.getState", [](CallContext& c, const Params&) { return pomodoro::toJson(c.app.pomodoro().state()); });
  operation("start", [](auto& t, const Params&) { t.start(); });
  operation("pause", [](auto& t, const Params&) { t.pause(); });
  operation("reset", [](auto& t, const Params&) { t.reset(); });
  operation("skipToNextPhase", [](auto& t, const Params&) { t.skipToNextPhase(); });
  operation("tick", [](auto& t, const Params&) { t.tick(); });
  operation("checkDayReset", [](auto& t, const Params&) { t.checkDayReset(); });
  operation("setLinkedTaskTitle", [](auto& t, const Params& p) {
    t.setLinkedTaskTitle(p.has(0) ? std::optional<std::string>(p.string(0, "title")) : std::nullopt);
  });
  operation("setPanelOpen", [](auto& t, const Params& p) { t.setPanelOpen(p.boolean(0, "open")); });
  operation("togglePanelOpen", [](auto& t, const Params&) { t.togglePanelOpen(); });
  operation("setDockExpanded", [](auto& t, const Params& p) { t.setDockExpanded(p.boolean(0, "expanded")); });
  operation("toggleDockExpanded", [](auto& t, const Params&) { t.toggleDockExpanded(); });
  table.add("pomodoro.timeText", [](CallContext&, const Params& p) {
    return pomodoro::timeText(static_cast<int>(std::clamp(p.number(0, "seconds"), 0.0, 86'400.0)));
  });
}

}  // namespace morrowly::bridge
