#include "bridge/composer_env.h"
#include "bridge/method_table.h"
#include "core/home/focus_card_drop.h"
#include "core/home/focus_cards.h"
#include "core/home/focused_task.h"
#include "core/home/home_view.h"
#include "core/home/sidebar_tasks.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace morrowly::home;

FocusMode focusMode(const Params& p, std::size_t index) {
  const auto mode = focusModeFromName(p.string(index, "focus mode"));
  if (!mode) throw BadParams("argument " + std::to_string(index + 1) + " (focus mode) must be \"current-block\" or \"all-day\"");
  return *mode;
}

HomeContext homeContext(CallContext& c, FocusMode mode) {
  return {c.app.tasks().tasks(), c.app.settings(), c.app.currentBlock().currentBlock(), mode,
          c.app.services().clock.now(), localZone(), userLocale()};
}

tasks::Point pointer(const Params& p, std::size_t index) { return {p.number(index, "x"), p.number(index + 1, "y")}; }

// {left, top, right, bottom} as the face measured the card.
CardRect cardRect(const Params& p, std::size_t index) {
  const json& rect = p.object(index, "card rectangle");
  const auto side = [&](const char* name) {
    const auto it = rect.find(name);
    if (it == rect.end() || !it->is_number())
      throw BadParams("argument " + std::to_string(index + 1) + " (card rectangle) needs the number " + name);
    return it->get<double>();
  };
  return {side("left"), side("top"), side("right"), side("bottom")};
}

}  // namespace

void addHomeMethods(MethodTable& table) {
  // [focusMode]: the card's choice of focus is applied first, so the view shows what the store holds.
  table.add("home.view", [](CallContext& c, const Params& p) {
    const HomeContext context = homeContext(c, focusMode(p, 0));
    applyFocusChoice(c.app.taskFocus(), homeBlockTasks(context));
    return homeView(context, c.app.taskFocus().state().focusedTaskId, c.app.pomodoro().state());
  });
  table.add("home.chooseFocusedTask", [](CallContext& c, const Params& p) {
    applyFocusChoice(c.app.taskFocus(), homeBlockTasks(homeContext(c, focusMode(p, 0))));
    return toJson(c.app.taskFocus().state());
  });
  // [route, showLabels, focusMode]
  table.add("home.sidebarTasks", [](CallContext& c, const Params& p) {
    const SidebarRequest request{p.string(0, "route"), p.boolean(1, "show labels")};
    return sidebarTasks(request, homeContext(c, focusMode(p, 2)), c.app.taskFocus().state().focusedTaskId);
  });
  // [x, y, cardRect]: moves the dragged task's pointer; answers whether the card is highlighted.
  table.add("home.dragOverFocusCard", [](CallContext& c, const Params& p) {
    const tasks::Point at = pointer(p, 0);
    const CardRect card = cardRect(p, 2);
    if (!isFocusDrag(c.app.taskFocus().state())) return json{{"highlighted", false}};
    c.app.taskFocus().updateDragPointer(at);
    return json{{"highlighted", pointInCard(at, card)}};
  });
  // [focusMode, x, y, cardRect]
  table.add("home.dropOnFocusCard", [](CallContext& c, const Params& p) {
    const HomeContext context = homeContext(c, focusMode(p, 0));
    dropOnFocusCard(c.app.taskFocus(), homeBlockTasks(context), pointer(p, 1), cardRect(p, 3));
    return toJson(c.app.taskFocus().state());
  });
  table.add("home.deleteTask", [](CallContext& c, const Params& p) {
    deleteTask(c.app.tasks(), c.app.taskFocus(), p.string(0, "id"));
    return c.app.tasks().stateJson();
  });
}

}  // namespace morrowly::bridge
