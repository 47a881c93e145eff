/*
 * Dispatches a data verb's words to a handler and reports the outcome to `done` as a VerbResult of
 * exit status, standard output and standard error. An unknown verb or wrong usage gets status 2
 * without touching the app. `call` parses its optional JSON params and goes through the method
 * table as a command-line caller. `import` starts an ICS import tracked in `imports_`, backup
 * verbs answer at once, and every other accepted name goes to the composer verbs.
 */
#include "shell/verb_runner.h"

#include <nlohmann/json.hpp>

#include "bridge/composer_verbs.h"
#include "bridge/method_table.h"
#include "platform/backup_verbs.h"
#include "platform/ics_import_verb.h"

namespace morrowly::shell {

// `run` checks this first, so its later branches can rely on the name being one of these.
bool isDataVerb(std::string_view name) {
  return name == "call" || name == "import" || platform::isBackupVerb(name) || bridge::isComposerVerb(name);
}

void VerbRunner::run(const std::vector<std::string>& verb, Done done) {
  if (verb.empty() || !isDataVerb(verb[0]))
    return done({2, "", "morrowly: unknown verb " + (verb.empty() ? std::string() : verb[0]) + " (see --help)\n"});
  if (verb[0] == "call") return call(verb, std::move(done));
  if (verb[0] == "import") {
    if (verb.size() != 2) return done({2, "", "morrowly: usage: morrowly import FILE.ics\n"});
    return platform::startIcsImportVerb(app_, imports_, verb[1], std::move(done));
  }
  if (platform::isBackupVerb(verb[0])) return done(platform::runBackupVerb(app_, verb));
  // Only composer verbs reach here, because every other name accepted by isDataVerb returned
  // above.
  auto output = bridge::runComposerVerb(app_, verb);
  done({output->status, std::move(output->out), std::move(output->err)});
}

void VerbRunner::call(const std::vector<std::string>& verb, Done done) {
  if (verb.size() < 2 || verb.size() > 3) return done({2, "", "morrowly: usage: morrowly call METHOD [JSON-ARRAY]\n"});
  // Without a third word the params are an empty array. Parsing with exceptions off returns a
  // discarded value on bad JSON instead of throwing, which the next line turns into status 2.
  const nlohmann::json params = verb.size() == 3 ? nlohmann::json::parse(verb[2], nullptr, false)
                                                 : nlohmann::json::array();
  if (params.is_discarded()) return done({2, "", "morrowly: the params are not valid JSON: " + verb[2] + "\n"});
  // A command-line audience with no window, so methods that need a window or the page refuse with
  // their own message.
  bridge::CallContext context{app_, bridge::Audience::CommandLineOnly};
  bridge::methodTable().callAsync(context, verb[1], params, [done = std::move(done)](Result<nlohmann::json> result) {
    if (!result.ok()) return done({1, "", "morrowly: " + result.error() + "\n"});
    // Text results print as they are (a stored document reads as itself); others as JSON.
    const auto& value = result.value();
    // A text result prints without JSON quotes, so "dark" prints as dark. Other values dump
    // compactly, and invalid UTF-8 is replaced rather than thrown on.
    const std::string out = value.is_string() ? value.get<std::string>()
                                              : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    done({0, out + "\n", ""});
  });
}

}  // namespace morrowly::shell
