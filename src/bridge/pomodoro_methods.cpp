/*
 * Exposes the pomodoro store. Each operation registered through StoreMethods calls a store member
 * and answers with the store state as JSON, or null to a quiet caller; getState answers with that
 * state alone. timeText, pageView and widgetView only read: the first formats a number of seconds
 * and the other two render the current state.
 */
#include <algorithm>

#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/pomodoro/pomodoro_store.h"
#include "core/pomodoro/pomodoro_views.h"

namespace morrowly::bridge {

using pomodoro::PomodoroStore;

void addPomodoroMethods(MethodTable& t) {
  const StoreMethods<PomodoroStore> operation{t, "pomodoro.", &App::pomodoro,
                                              [](const PomodoroStore& s) { return pomodoro::toJson(s.state()); }};
  operation.getState();
  operation("start", &PomodoroStore::start);
  operation("pause", &PomodoroStore::pause);
  operation("reset", &PomodoroStore::reset);
  operation("skipToNextPhase", &PomodoroStore::skipToNextPhase);
  operation("tick", &PomodoroStore::tick);
  operation("checkDayReset", &PomodoroStore::checkDayReset);
  operation("setLinkedTaskTitle", takes(in::optional(in::text("title"))), &PomodoroStore::setLinkedTaskTitle);
  operation("setPanelOpen", takes(in::boolean("open")), &PomodoroStore::setPanelOpen);
  operation("togglePanelOpen", &PomodoroStore::togglePanelOpen);
  operation("setDockExpanded", takes(in::boolean("expanded")), &PomodoroStore::setDockExpanded);
  operation("toggleDockExpanded", &PomodoroStore::toggleDockExpanded);
  t.add("pomodoro.timeText", takes(in::number("seconds")),
        [](double seconds) { return pomodoro::timeText(static_cast<int>(std::clamp(seconds, 0.0, 86'400.0))); });
  t.add("pomodoro.pageView", [](Call& c) { return pomodoro::pageView(c.app.pomodoro().state()); });
  t.add("pomodoro.widgetView", takes(in::text("route")),
        [](Call& c, const std::string& route) { return pomodoro::widgetView(c.app.pomodoro().state(), route); });
}

}  // namespace morrowly::bridge
