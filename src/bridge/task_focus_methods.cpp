/*
 * Registers the taskFocus.* bridge methods over the app's TaskFocusStore, which holds the focused
 * task and the state of a task drag. A StoreMethods value supplies getState, which answers toJson
 * of the store state, and the setters. The drag setters take the pointer and grab offset as
 * separate numbers and pack them into pairs for the store. carriedCard reads the task store, not
 * the focus store.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/calendar/carried_card.h"
#include "core/tasks/task_focus.h"
#include "core/tasks/task_store.h"

namespace morrowly::bridge {
namespace {

using namespace morrowly::tasks;

DragIntent readIntent(const Arg& arg) {
  // get_ref assumes text, which the kind::text declaration of this parameter requires. A name that
  // matches no intent fails with the argument's message.
  const auto intent = dragIntentFromName(arg.value.get_ref<const std::string&>());
  if (!intent) arg.fail("must be \"focus\", \"schedule\" or null");
  return *intent;
}

}  // namespace

void addTaskFocusMethods(MethodTable& t) {
  const StoreMethods<TaskFocusStore> setter{t, "taskFocus.", &App::taskFocus,
                                            [](const TaskFocusStore& s) { return toJson(s.state()); }};
  setter.getState();
  // A null id is passed to the store as an empty optional.
  setter("setFocusedTaskId", takes(in::optional(in::text("id"))), &TaskFocusStore::setFocusedTaskId);
  setter("startTaskDrag",
         takes(in::text("id"), in::number("pointer x"), in::number("pointer y"), in::number("grab offset x"),
               in::number("grab offset y"), in::optional(in::custom<readIntent>("intent", kind::text))),
         [](TaskFocusStore& s, std::string id, double x, double y, double grabX, double grabY,
            std::optional<DragIntent> intent) {
           s.startTaskDrag(std::move(id), {x, y}, {grabX, grabY}, intent);
         });
  setter("updateDragPointer", takes(in::number("pointer x"), in::number("pointer y")),
         [](TaskFocusStore& s, double x, double y) {
           s.updateDragPointer({x, y});
         });
  setter("endTaskDrag", &TaskFocusStore::endTaskDrag);
  // What the card that follows the pointer shows, or null when the carried task is gone.
  t.add("taskFocus.carriedCard", takes(in::text("task id")), [](Call& c, const std::string& id) {
    const Task* task = c.app.tasks().findTask(id);
    // The card is built with the call's time zone and locale.
    return task ? std::optional(calendar::carriedCard(*task, c.here.zone, c.here.locale)) : std::nullopt;
  });
}

}  // namespace morrowly::bridge
