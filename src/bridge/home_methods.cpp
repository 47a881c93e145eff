/*
 * Serves the home screen. Each call builds a HomeContext from the app's tasks, settings and
 * current block, the call's time, zone and locale, and a focus mode read from text. The block
 * tasks derived from that context feed the focused-task choice, the view, the sidebar and drag and
 * drop onto the focus card. Each of these reads or changes the task-focus store. Card rectangles
 * and pointer positions come from the face as plain numbers.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/home/focus_card_drop.h"
#include "core/home/focus_cards.h"
#include "core/home/focused_task.h"
#include "core/home/home_view.h"
#include "core/home/sidebar_tasks.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::home;

// Only the two names in the message are accepted; any other text fails the argument.
FocusMode readFocusMode(const Arg& arg) {
  const auto mode = focusModeFromName(arg.value.get_ref<const std::string&>());
  if (!mode) arg.fail("must be \"current-block\" or \"all-day\"");
  return *mode;
}

// {left, top, right, bottom} as the face measured the card.
CardRect readCardRect(const Arg& arg) {
  // Each side must be a JSON number. For example, {left:0, top:0, right:100, bottom:"x"} fails
  // with "needs the number bottom".
  const auto side = [&](const char* name) {
    const json& value = member(arg.value, name);
    if (!value.is_number()) arg.fail(std::string("needs the number ") + name);
    return value.get<double>();
  };
  return {side("left"), side("top"), side("right"), side("bottom")};
}

Input<readFocusMode> focusMode() { return in::custom<readFocusMode>("focus mode", kind::text); }
Input<readCardRect> cardRect() { return in::custom<readCardRect>("card rectangle", kind::object); }

// Built fresh for each call, so the tasks, settings and block are read as the app holds them at
// that moment.
HomeContext homeContext(Call& c, FocusMode mode) {
  return {c.app.tasks().tasks(), c.app.settings(), c.app.currentBlock().currentBlock(), mode, c.here.now,
          c.here.zone,           c.here.locale};
}

}  // namespace

void addHomeMethods(MethodTable& t) {
  // The card's choice of focus is applied first, so the view shows what the store holds.
  t.add("home.view", takes(focusMode()), [](Call& c, FocusMode mode) {
    const HomeContext context = homeContext(c, mode);
    // The block tasks are computed once, so the focus choice and the view both work from the same
    // list.
    const auto blockTasks = homeBlockTasks(context);
    applyFocusChoice(c.app.taskFocus(), blockTasks);
    return homeView(context, blockTasks, c.app.taskFocus().state().focusedTaskId, c.app.pomodoro().state());
  });
  t.add("home.chooseFocusedTask", takes(focusMode()), [](Call& c, FocusMode mode) {
    applyFocusChoice(c.app.taskFocus(), homeBlockTasks(homeContext(c, mode)));
    return c.app.taskFocus().state();
  });
  t.add("home.sidebarTasks", takes(in::text("route"), in::boolean("show labels"), focusMode()),
        [](Call& c, std::string route, bool showLabels, FocusMode mode) {
          return sidebarTasks({std::move(route), showLabels}, homeContext(c, mode),
                              c.app.taskFocus().state().focusedTaskId);
        });
  // Moves the dragged task's pointer; answers whether the card is highlighted.
  t.add("home.dragOverFocusCard", takes(in::number("x"), in::number("y"), cardRect()),
        [](Call& c, double x, double y, const CardRect& card) {
          // Outside a focus drag the stored pointer is left alone and the card is never
          // highlighted.
          if (!isFocusDrag(c.app.taskFocus().state())) return json{{"highlighted", false}};
          c.app.taskFocus().updateDragPointer({x, y});
          // The highlight is tested against the same point that was just stored.
          return json{{"highlighted", pointInCard({x, y}, card)}};
        });
  t.add("home.dropOnFocusCard", takes(focusMode(), in::number("x"), in::number("y"), cardRect()),
        [](Call& c, FocusMode mode, double x, double y, const CardRect& card) {
          // Answers with the focus state after the drop, whether or not the point fell inside the
          // card.
          dropOnFocusCard(c.app.taskFocus(), homeBlockTasks(homeContext(c, mode)), {x, y}, card);
          return c.app.taskFocus().state();
        });
  t.add("home.deleteTask", takes(in::text("id")), [](Call& c, const std::string& id) {
    // Both the task store and the focus store are handed over. The answer is the task state, or
    // null to a quiet caller.
    deleteTask(c.app.tasks(), c.app.taskFocus(), id);
    return stateFor(c, [&] { return c.app.tasks().stateJson(); });
  });
}

}  // namespace morrowly::bridge
