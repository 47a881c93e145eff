#include "bridge/composer_verbs.h"

#include "bridge/composer_env.h"

#include "core/composer/composer_submit.h"
#include "core/tasks/date_format.h"
#include "core/tasks/today_lists.h"

namespace morrowly::bridge {
namespace {

VerbOutput add(App& app, const std::vector<std::string>& verb) {
  if (verb.size() < 2) return {2, "", "morrowly: usage: morrowly add \"LINE\"\n"};
  std::string line;
  for (std::size_t i = 1; i < verb.size(); ++i) line += (i > 1 ? " " : "") + verb[i];
  const composer::ComposerEnv env = composerEnv(app);
  composer::ComposerStores stores{app.tasks(), app.taskFocus(), app.pomodoro(), app.settings()};
  const auto outcome = composer::submitComposerLine(line, composer::ComposerMode::Task, env.today(), stores, env);
  if (outcome.message.tone == composer::Tone::Error) return {1, "", "morrowly: " + outcome.message.text + "\n"};
  return {0, outcome.message.text + "\n", ""};
}

// One task a line: "[ ] Call the dentist · Mar 5, 2025".
VerbOutput today(App& app) {
  const auto list = tasks::todayTasks(app.tasks().tasks(), app.services().clock.now(), localZone());
  if (list.empty()) return {0, "Nothing for today.\n", ""};
  std::string out;
  for (const auto& task : list) {
    out += task.done ? "[x] " : "[ ] ";
    out += task.title;
    if (task.dueDate) out += " · " + tasks::formatDue(*task.dueDate, localZone(), userLocale());
    out += "\n";
  }
  return {0, out, ""};
}

}  // namespace

bool isComposerVerb(std::string_view name) { return name == "add" || name == "today"; }

std::optional<VerbOutput> runComposerVerb(App& app, const std::vector<std::string>& verb) {
  if (verb.empty() || !isComposerVerb(verb[0])) return std::nullopt;
  if (verb[0] == "add") return add(app, verb);
  if (verb.size() != 1) return VerbOutput{2, "", "morrowly: usage: morrowly today\n"};
  return today(app);
}

}  // namespace morrowly::bridge
