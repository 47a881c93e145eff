/*
 * Runs the "add" and "today" command-line verbs against the app. Each verb answers with a
 * VerbOutput holding an exit code, normal text and error text. A StoredCheck is created before the
 * verb runs and is asked afterwards whether the changes were stored. If it reports a problem, that
 * problem replaces the output with exit code 1.
 */
#include "bridge/composer_verbs.h"

#include "bridge/stored_check.h"
#include "core/composer/composer_submit.h"
#include "core/tasks/date_format.h"
#include "core/tasks/today_lists.h"

namespace morrowly::bridge {
namespace {

VerbOutput add(App& app, const std::vector<std::string>& verb) {
  // Returns exit code 2 for a usage error, with the text going to the error stream.
  if (verb.size() < 2) return {2, "", "morrowly: usage: morrowly add \"LINE\"\n"};
  std::string line;
  // Joins the remaining words with single spaces, so add buy milk becomes the line "buy milk".
  for (std::size_t i = 1; i < verb.size(); ++i) line += (i > 1 ? " " : "") + verb[i];
  const Here here = app.services().here();
  composer::ComposerStores stores{app.tasks(), app.taskFocus(), app.pomodoro(), app.settings()};
  const auto outcome = composer::submitComposerLine(line, composer::ComposerMode::Task, here.today(), stores, here);
  // An error-toned outcome gives exit code 1, and any other tone gives 0.
  if (outcome.message.tone == composer::Tone::Error) return {1, "", "morrowly: " + outcome.message.text + "\n"};
  return {0, outcome.message.text + "\n", ""};
}

// One task a line: "[ ] Call the dentist · Mar 5, 2025".
VerbOutput today(App& app) {
  const Here here = app.services().here();
  const auto list = tasks::todayTasks(app.tasks().tasks(), here.now, here.zone);
  if (list.empty()) return {0, "Nothing for today.\n", ""};
  std::string out;
  for (const auto& task : list) {
    out += task.done ? "[x] " : "[ ] ";
    out += task.title;
    // Tasks without a due date print no date part.
    if (task.dueDate) out += " · " + tasks::formatDue(*task.dueDate, here.zone, here.locale);
    out += "\n";
  }
  return {0, out, ""};
}

}  // namespace

bool isComposerVerb(std::string_view name) { return name == "add" || name == "today"; }

std::optional<VerbOutput> runComposerVerb(App& app, const std::vector<std::string>& verb) {
  // Returns nullopt for any other verb, so the caller can try a different handler.
  if (verb.empty() || !isComposerVerb(verb[0])) return std::nullopt;
  const StoredCheck check(app.services().health);
  // "today" followed by extra words is a usage error.
  VerbOutput output = verb[0] == "add"   ? add(app, verb)
                      : verb.size() == 1 ? today(app)
                                         : VerbOutput{2, "", "morrowly: usage: morrowly today\n"};
  // What the line changed stays in memory only: the verb failed, whatever it printed.
  if (auto problem = check.notStored()) return VerbOutput{1, "", "morrowly: " + *problem + "\n"};
  return output;
}

}  // namespace morrowly::bridge
