/*
 * Assembles the whole home screen as one JSON object. Its inputs are a HomeContext, the caller's
 * block task list, the focus id already chosen and the pomodoro state. homeView resolves the block
 * record, the focused task and today's date once, then hands them to one builder per section. Each
 * builder turns the text structs of the other home helpers into JSON. Absent parts become JSON
 * null rather than missing keys, so the screen always reads the same shape.
 */
#include "core/home/home_view.h"

#include "core/base/loose_json.h"
#include "core/blocks/block_list.h"
#include "core/home/critical_reminder.h"
#include "core/home/focus_cards.h"
#include "core/home/focus_timer_texts.h"
#include "core/home/focused_task.h"
#include "core/home/focused_task_texts.h"
#include "core/home/home_texts.h"

namespace morrowly::home {
namespace {

using nlohmann::json;

// The edit and complete buttons share these three keys.
json buttonJson(const ButtonText& button) {
  return {{"label", button.label},
          {"tooltipTitle", button.tooltipTitle},
          {"tooltipDescription", button.tooltipDescription}};
}

json focusModeSwitchJson(const HomeContext& context) {
  json buttons = json::array();
  // Both modes are always emitted in this fixed order, and only the current one is pressed. Each
  // carries the labels its transition would show, computed as if switching to that mode.
  for (const FocusMode mode : {FocusMode::CurrentBlock, FocusMode::AllDay}) {
    const TransitionLabels labels = transitionLabels(mode, context.currentBlock);
    buttons.push_back({{"mode", focusModeName(mode)},
                       {"label", focusModeButtonLabel(mode)},
                       {"pressed", mode == context.mode},
                       {"transition", {{"from", labels.from}, {"to", labels.to}}}});
  }
  return buttons;
}

json criticalJson(const HomeContext& context) {
  const auto reminder = criticalReminder(context.tasks, context.now, context.zone);
  // With no reminder, the whole section is null, not an empty object.
  if (!reminder) return nullptr;
  return {{"eyebrow", "CRITICAL REMINDER"},
          {"status", criticalStatusName(reminder->status)},
          {"statusWord", criticalStatusWord(reminder->status)},
          {"taskId", reminder->first.id},
          {"title", reminder->first.title},
          {"tags", reminder->tags},
          {"others", reminder->others},
          {"more", nullable(reminder->more)}};
}

json focusedTaskJson(const tasks::Task& task, const HomeContext& context) {
  const FocusedTaskTexts texts = focusedTaskTexts(task, context.now, context.zone, context.locale);
  // status stays JSON null for a task neither overdue nor due today. Otherwise it is a camel-case
  // key, kept beside the upper-case display text.
  json status;
  if (texts.status) status = *texts.status == DueStatus::Overdue ? "overdue" : "dueToday";
  return {{"id", task.id},
          {"title", task.title},
          {"description", task.description},
          {"done", task.done},
          {"priorityChip", texts.priorityChip},
          {"dueChip", texts.dueChip},
          {"status", status},
          {"statusText", nullable(texts.statusText)},
          {"editButton", buttonJson(texts.edit)},
          {"completeButton", buttonJson(texts.complete)}};
}

json focusCardJson(const HomeContext& context, const std::vector<tasks::Task>& list, const tasks::Task* focused) {
  // Active counts only tasks not done, while total below is the full list size, done tasks
  // included.
  const int active = activeCount(list);
  json ids = json::array();
  for (const tasks::Task& task : list) ids.push_back(task.id);
  // empty is filled only when no task is focused, and focusedTask only when one is, so exactly one
  // of the two is non-null.
  json empty;
  if (!focused) {
    const EmptyCardText text = emptyCardText(list);
    empty = {{"headline", text.headline}, {"hint", text.hint}};
  }
  // The title uses the active block, not currentBlock, so the all-day mode reads "All Tasks" even
  // while the clock is in a block.
  return {{"title", focusCardTitle(activeBlock(context.mode, context.currentBlock))},
          {"countLine", countLine(list.size(), active)},
          {"total", list.size()},
          {"active", active},
          {"taskIds", std::move(ids)},
          {"focusedTask", focused ? focusedTaskJson(*focused, context) : json()},
          {"empty", std::move(empty)}};
}

json focusTimerJson(const pomodoro::PomodoroState& timer, const tasks::Task* focused) {
  const TimerSwitch pill = timerSwitch(timer);
  json out = {
      {"switch", {{"time", pill.time}, {"word", pill.word}, {"label", pill.label}, {"highlighted", pill.highlighted}}},
      {"panel", nullptr}};
  // With the panel closed, only the switch is filled and panel stays null.
  if (!timer.panelOpen) return out;
  // Only an open focused task lends its title to the panel; a done one leaves the title null.
  const TimerPanel panel = timerPanel(timer, focused && !focused->done ? std::optional(focused->title) : std::nullopt);
  out["panel"] = {{"eyebrow", "Pomodoro"},
                  {"time", panel.time},
                  {"phase", pomodoro::phaseName(timer.phase)},
                  {"phaseLine", panel.phaseLine},
                  {"taskTitle", nullable(panel.taskTitle)},
                  {"progress", panel.progress},
                  {"running", timer.isRunning},
                  {"startPauseLabel", panel.startPause},
                  {"resetLabel", "Reset timer"},
                  {"skipLabel", "Skip phase"}};
  return out;
}

}  // namespace

json homeView(const HomeContext& context, const std::vector<tasks::Task>& list,
              const std::optional<std::string>& focusedTaskId, const pomodoro::PomodoroState& timer) {
  // The block's stored record is needed only for the time range; with no current block the lookup
  // is skipped.
  const auto record = context.currentBlock ? blocks::lookupBlock(context.settings, *context.currentBlock)
                                           : std::nullopt;
  // The id is looked up in the given list, so a focus on a task outside the block's tasks shows no
  // focused task.
  const tasks::Task* focused = taskInList(list, focusedTaskId);
  // The badge uses the calendar date of now in the context's zone.
  const DateBadge date = dateBadge(time::localDateOf(context.now, context.zone));
  return {{"mode", focusModeName(context.mode)},
          {"heading", headingText(context.mode, context.currentBlock)},
          {"timeRange", nullable(timeRangeText(context.mode, record))},
          {"focusModeSwitch", focusModeSwitchJson(context)},
          {"criticalReminder", criticalJson(context)},
          {"focusCard", focusCardJson(context, list, focused)},
          {"focusTimer", focusTimerJson(timer, focused)},
          {"date", {{"month", date.month}, {"day", date.day}, {"weekday", date.weekday}}}};
}

}  // namespace morrowly::home
