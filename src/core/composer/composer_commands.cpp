/*
 * Runs the command bar's slash commands. runCommand splits the line into a case-folded name and a
 * trimmed argument, looks the name or alias up in kCommands and calls that row's action. Actions
 * change state only through the CommandContext callbacks and the settings store. Each action
 * returns a toned message, whether to clear the line, and optionally a calendar day to show or a
 * route to open.
 */
#include "core/composer/composer_commands.h"

#include <array>

#include "core/blocks/category_list.h"
#include "core/blocks/record_fields.h"
#include "core/composer/composer_text.h"
#include "core/text/unicode_text.h"

namespace morrowly::composer {
namespace {

using Action = CommandOutcome (*)(std::string_view argument, CommandContext& context, const ComposerEnv& env);

// An empty alias means the command has none. An empty usage adds nothing after the name in the
// help text.
struct Command {
  std::string_view name;
  std::string_view alias;
  std::string_view usage;
  Action action;
};

// Errors leave the line in place for the user to correct; successes clear it.
CommandOutcome error(std::string text) { return {{Tone::Error, std::move(text)}, false, {}, {}}; }
CommandOutcome success(std::string text) { return {{Tone::Success, std::move(text)}, true, {}, {}}; }
CommandOutcome movedTo(time::LocalDate day, std::string text) {
  CommandOutcome outcome = success(std::move(text));
  outcome.calendarDay = day;
  return outcome;
}

enum class Among { Open, Done, All };

// The first task, in list order, whose title holds the argument without regard to case.
// Open and done tasks are sought to be completed, reopened or focused, which a read-only
// task never is: only removal, which looks at all tasks, may pick one.
const tasks::Task* matchTask(const std::vector<tasks::Task>& list, std::string_view argument, Among among) {
  // An argument that is empty after trimming and folding matches nothing, so "/done" alone reports
  // no match.
  const std::string needle = text::foldName(trimWhite(argument));
  if (needle.empty()) return nullptr;
  for (const auto& task : list) {
    if (among != Among::All && tasks::isIcsTask(task)) continue;
    if ((among == Among::Open && task.done) || (among == Among::Done && !task.done)) continue;
    // This is a substring match taken in list order: with "Reading list" ahead of "Read paper",
    // "/done read" picks "Reading list".
    if (text::foldName(task.title).find(needle) != std::string::npos) return &task;
  }
  return nullptr;
}

CommandOutcome create(std::string_view argument, CommandContext& context, const ComposerEnv&) {
  // A leading word "category" followed by white space is dropped, so "/create category Work" makes
  // "Work". "category" alone or "categoryX" stays as the name.
  if (startsWithNoCase(argument, "category") && argument.size() > 8 && isWhite(argument[8])) argument.remove_prefix(8);
  const std::string name(trimWhite(argument));
  if (name.empty()) return error("Provide a name: /create <name>");
  // When findCategory finds the name, nothing is written and the line still clears, with a neutral
  // message.
  if (blocks::findCategory(context.settings, name)) {
    return {{Tone::Neutral, "Category \"" + name + "\" already exists."}, true, {}, {}};
  }
  // Colours cycle through the palette by the number of categories already stored: with 12
  // categories, the new one takes index 12 % 10 = 2.
  const std::size_t index = blocks::listCategories(context.settings).size() % std::size(kCategoryPalette);
  blocks::upsertCategory(context.settings, {{"name", name}, {"color", kCategoryPalette[index]}});
  return success("Created category \"" + name + "\".");
}

CommandOutcome focus(std::string_view argument, CommandContext& context, const ComposerEnv&) {
  if (argument.empty()) return error("Specify a task title fragment, or use /focus clear.");
  if (equalsNoCase(argument, "clear")) {
    context.setFocusedTaskId(std::nullopt);
    context.setLinkedTaskTitle(std::nullopt);
    return success("Cleared Pomodoro focus.");
  }
  const tasks::Task* task = matchTask(context.tasks, argument, Among::Open);
  if (!task) return error("No unfinished task matched. Try a title fragment.");
  const std::string title = task->title;
  context.setFocusedTaskId(task->id);
  context.setLinkedTaskTitle(title);
  CommandOutcome outcome = success("Focusing on \"" + title + "\". Open Pomodoro or Home to see the timer.");
  outcome.navigateTo = "/pomodoro";
  return outcome;
}

CommandOutcome done(std::string_view argument, CommandContext& context, const ComposerEnv&) {
  const tasks::Task* task = matchTask(context.tasks, argument, Among::Open);
  if (!task) return error("No unfinished task matched.");
  // toggleTask flips done. Because done matches only open tasks and undo only completed ones, each
  // call moves the task the intended way.
  context.toggleTask(std::string(task->id));
  return success("Marked task done.");
}

CommandOutcome undo(std::string_view argument, CommandContext& context, const ComposerEnv&) {
  const tasks::Task* task = matchTask(context.tasks, argument, Among::Done);
  if (!task) return error("No completed task matched.");
  context.toggleTask(std::string(task->id));
  return success("Marked task as not done.");
}

CommandOutcome remove(std::string_view argument, CommandContext& context, const ComposerEnv&) {
  const tasks::Task* task = matchTask(context.tasks, argument, Among::All);
  if (!task) return error("No task matched for deletion.");
  context.removeTask(std::string(task->id));
  return success("Task deleted.");
}

CommandOutcome day(std::string_view argument, CommandContext& context, const ComposerEnv& env) {
  const std::string word = text::foldName(trimWhite(argument));
  const time::LocalDate today = env.today();
  std::optional<time::LocalDate> target;
  // The words are tried in order: today, tomorrow, yesterday, an ISO date, then a month and day
  // read relative to the calendar day shown.
  if (word == "today") target = today;
  else if (word == "tomorrow") target = time::plusDays(today, 1);
  else if (word == "yesterday") target = time::plusDays(today, -1);
  else if (auto iso = readIsoDate(word)) target = iso;
  else target = readMonthDay(word, context.calendarDay);
  if (!target) return error("Could not parse day. Use today, tomorrow, or YYYY-MM-DD.");
  return movedTo(*target, "Moved to " + longDayText(*target, env.locale) + ".");
}

CommandOutcome today(std::string_view, CommandContext&, const ComposerEnv& env) {
  return movedTo(env.today(), "Moved to today.");
}

CommandOutcome next(std::string_view, CommandContext& context, const ComposerEnv&) {
  // next and prev step from the day the calendar shows, not from today.
  return movedTo(time::plusDays(context.calendarDay, 1), "Moved to next day.");
}

CommandOutcome prev(std::string_view, CommandContext& context, const ComposerEnv&) {
  return movedTo(time::plusDays(context.calendarDay, -1), "Moved to previous day.");
}

// The table's order sets both the help text order and the lookup order, and the array size must
// equal the number of rows.
constexpr std::array<Command, 9> kCommands{{
    {"create", "", "<name>", &create},
    {"focus", "", "<task> | clear", &focus},
    {"done", "", "<task>", &done},
    {"undo", "", "<task>", &undo},
    {"delete", "remove", "<task>", &remove},
    {"day", "", "<today|tomorrow|YYYY-MM-DD>", &day},
    {"today", "", "", &today},
    {"next", "", "", &next},
    {"prev", "", "", &prev},
}};

}  // namespace

std::string_view toneName(Tone tone) {
  switch (tone) {
    case Tone::Error: return "error";
    case Tone::Success: return "success";
    // Neutral falls through to the final return, which also covers any value outside the
    // enumerators.
    case Tone::Neutral: break;
  }
  return "neutral";
}

std::string commandHelpText() {
  std::string list;
  for (const auto& command : kCommands) {
    if (!list.empty()) list += ", ";
    list += "/" + std::string(command.name);
    if (!command.usage.empty()) list += " " + std::string(command.usage);
  }
  return "Commands: " + list + ".";
}

CommandOutcome runCommand(std::string_view line, CommandContext& context, const ComposerEnv& env) {
  std::string_view body = trimWhite(line);
  if (body.starts_with('/')) body = trimWhite(body.substr(1));
  if (body.empty()) return error("Command is empty. Try /help.");
  // The name is the first non-white run, folded, so "/DONE milk" finds done. The unknown-command
  // message shows the folded name.
  const std::size_t nameLength = nonWhiteLength(body);
  const std::string name = text::foldName(body.substr(0, nameLength));
  const std::string_view argument = trimWhite(body.substr(nameLength));
  // /help is handled before the table, is not listed in the help text, and leaves the line in
  // place.
  if (name == "help") return {{Tone::Neutral, commandHelpText()}, false, {}, {}};
  for (const auto& command : kCommands) {
    if (name == command.name || (!command.alias.empty() && name == command.alias))
      return command.action(argument, context, env);
  }
  return error("Unknown command: /" + name);
}

}  // namespace morrowly::composer
