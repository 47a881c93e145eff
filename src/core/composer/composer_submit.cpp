/*
 * Handles a submitted composer line. A line whose trimmed text starts with "/" goes to runCommand,
 * along with callbacks into the stores. Any other line is parsed and added as a task. A
 * ChangeWatch records the four stores' revisions before either path runs and compares them
 * afterwards, so the outcome lists which stores changed. A task line is refused when it has no
 * title or still holds an unfinished token; otherwise a missing due or block is filled in from the
 * calendar day or the clock.
 */
#include "core/composer/composer_submit.h"

#include <array>

#include "core/blocks/block_list.h"
#include "core/composer/composer_grammar.h"
#include "core/composer/composer_text.h"

namespace morrowly::composer {
namespace {

// Revisions before a submit, to tell afterwards which stores it changed.
class ChangeWatch {
 public:
  // The baseline revisions are taken here, so the watch must be built before the submit changes
  // anything, as submitComposerLine does.
  explicit ChangeWatch(ComposerStores& stores) : stores_(stores), before_(revisions()) {}

  std::vector<std::string> changed() const {
    // These names must stay in the same order as the array revisions() returns, since changed()
    // pairs them by index.
    static constexpr std::array<const char*, 4> kNames{"tasks", "taskFocus", "pomodoro", "settings"};
    const auto after = revisions();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kNames.size(); ++i)
      if (after[i] != before_[i]) names.emplace_back(kNames[i]);
    return names;
  }

 private:
  std::array<std::uint64_t, 4> revisions() const {
    return {stores_.tasks.revision(), stores_.focus.changes().revision(), stores_.pomodoro.revision(),
            stores_.settings.revision()};
  }
  ComposerStores& stores_;
  std::array<std::uint64_t, 4> before_;
};

SubmitOutcome runCommandLine(std::string_view line, time::LocalDate calendarDay, ComposerStores& stores,
                             const ComposerEnv& env) {
  // The callbacks capture the stores by reference. runCommand reaches the task, focus and pomodoro
  // stores only through these callbacks.
  CommandContext context{
      stores.tasks.tasks(),
      calendarDay,
      stores.settings,
      [&](const std::string& id) { stores.tasks.toggleTask(id); },
      [&](const std::string& id) { stores.tasks.removeTask(id); },
      [&](std::optional<std::string> id) { stores.focus.setFocusedTaskId(std::move(id)); },
      [&](std::optional<std::string> title) { stores.pomodoro.setLinkedTaskTitle(std::move(title)); },
  };
  CommandOutcome outcome = runCommand(line, context, env);
  // changed is left empty here; submitComposerLine fills it from the watch.
  return {std::move(outcome.message), outcome.clearLine, {}, outcome.calendarDay, std::move(outcome.navigateTo)};
}

// clearLine is false, so the typed line stays in the bar to be corrected.
SubmitOutcome error(std::string text) { return {{Tone::Error, std::move(text)}, false, {}, {}, {}}; }

SubmitOutcome addTaskLine(std::string_view line, ComposerMode mode, time::LocalDate calendarDay, ComposerStores& stores,
                          const ComposerEnv& env) {
  // The task path parses the trimmed line, while the command path receives the line untrimmed.
  const ParsedLine parsed = parseComposerLine(trimWhite(line), env);
  if (parsed.title.empty()) return error("Task title is missing.");
  if (parsed.hasPartialHint()) return error("Finish the partial token first.");

  tasks::TaskInput input;
  input.title = parsed.title;
  input.priority = parsed.priority;
  input.critical = parsed.critical;
  input.category = parsed.category;
  if (!parsed.tags.empty()) input.tags = parsed.tags;
  input.dueDate = parsed.dueDate;
  // Only Calendar mode without a parsed due puts the task on the shown day, at 23:59:59.999 local
  // time. That local time is turned into an instant with Choose::Earliest.
  const bool dayOfCalendar = mode == ComposerMode::Calendar && !parsed.dueDate;
  if (dayOfCalendar)
    input.dueDate = env.zone.toInstant(time::atTime(calendarDay, 23, 59, 59, 999), time::Choose::Earliest);
  // A task keeps an end only together with the due it ends; without a parsed due the end
  // was read against today, which says nothing about the task's day.
  if (parsed.dueDate) input.endDate = parsed.endDate;
  input.block = parsed.block;
  // Without a block token, the block comes from the settings at the minute of day of the due, or
  // of now when there is no due. For example, a due at 14:30 local looks up minute 870.
  if (!input.block) {
    const time::Instant at = input.dueDate.value_or(env.now);
    input.block = blocks::blockAtMinute(stores.settings, time::minuteOfDay(at, env.zone));
  }
  stores.tasks.addTask(input);

  // The message names the calendar day only when that day supplied the due.
  const std::string text = dayOfCalendar
                               ? "Task added for " + weekdayDayMonthText(calendarDay, env.locale) + " (end of day)."
                               : "Task added.";
  return {{Tone::Success, text}, true, {}, {}, {}};
}

}  // namespace

std::optional<ComposerMode> composerModeFromName(std::string_view name) {
  if (name == "task") return ComposerMode::Task;
  if (name == "calendar") return ComposerMode::Calendar;
  return std::nullopt;
}

SubmitOutcome submitComposerLine(std::string_view line, ComposerMode mode, time::LocalDate calendarDay,
                                 ComposerStores& stores, const ComposerEnv& env) {
  const ChangeWatch watch(stores);
  // The "/" test is made on the trimmed line, so leading spaces before "/" still run a command.
  SubmitOutcome outcome = trimWhite(line).starts_with('/') ? runCommandLine(line, calendarDay, stores, env)
                                                           : addTaskLine(line, mode, calendarDay, stores, env);
  outcome.changed = watch.changed();
  return outcome;
}

}  // namespace morrowly::composer
