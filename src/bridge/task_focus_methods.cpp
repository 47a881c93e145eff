#include "bridge/method_table.h"
#include "core/tasks/task_focus.h"

namespace morrowly::bridge {

using namespace morrowly::tasks;

void addTaskFocusMethods(MethodTable& table) {
  const auto setter = [&table](std::string name, auto apply) {
    table.add("taskFocus." + name, [apply](CallContext& c, const Params& p) {
      apply(c.app.taskFocus(), p);
      return toJson(c.app.taskFocus().state());
    });
  };
  const auto point = [](const Params& p, std::size_t index, const char* what) {
    return Point{p.number(index, what), p.number(index + 1, what)};
  };
  table.add("taskFocus.getState", [](CallContext& c, const Params&) { return toJson(c.app.taskFocus().state()); });
  setter("setFocusedTaskId", [](TaskFocusStore& s, const Params& p) {
    s.setFocusedTaskId(p.has(0) ? std::optional(p.string(0, "id")) : std::nullopt);
  });
  setter("startTaskDrag", [point](TaskFocusStore& s, const Params& p) {
    std::optional<DragIntent> intent;
    if (p.has(5)) {
      intent = dragIntentFromName(p.string(5, "intent"));
      if (!intent) throw BadParams("argument 6 (intent) must be \"focus\", \"schedule\" or null");
    }
    s.startTaskDrag(p.string(0, "id"), point(p, 1, "pointer"), point(p, 3, "grab offset"), intent);
  });
  setter("updateDragPointer", [point](TaskFocusStore& s, const Params& p) { s.updateDragPointer(point(p, 0, "pointer")); });
  setter("endTaskDrag", [](TaskFocusStore& s, const Params&) { s.endTaskDrag(); });
}

}  // namespace morrowly::bridge
