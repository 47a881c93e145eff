/*
 * Builds the command bar's preview for the line being typed. A command line returns at once,
 * marked as a command that can be submitted. Any other line is parsed, and the preview gathers its
 * status, summary, chips and hints. The category popover is filled only while categoryQuery finds
 * a category being typed.
 */
#include "core/composer/composer_view.h"

#include "core/blocks/category_token.h"
#include "core/composer/composer_text.h"

namespace morrowly::composer {

ComposerPreview composerPreview(std::string_view line, std::optional<std::string_view> entry,
                                const std::vector<tasks::Task>& tasks, const ComposerEnv& env) {
  ComposerPreview view;
  const std::string_view trimmed = trimWhite(line);
  view.isCommand = trimmed.starts_with('/');
  if (view.isCommand) {
    // A command can be submitted whatever follows the "/"; it is not parsed here, so its status
    // stays empty.
    view.canSubmit = true;
    return view;
  }
  const ParsedLine parsed = parseComposerLine(trimmed, env);
  view.understood = !parsed.hasPartialHint();
  // An empty line has no partial hint and so counts as understood, but it still cannot be
  // submitted.
  view.canSubmit = !trimmed.empty() && view.understood;
  view.status = view.understood ? "Cognition · Understood" : "Cognition · Parsing…";
  view.summary = summarySentence(parsed, env);
  view.chips = composerChips(parsed);
  view.hints = parsed.hints;
  // The popover's entry is the cleaned text from its own field when one is given; otherwise it
  // follows the query.
  if (auto query = categoryQuery(line, parsed)) {
    const std::string entryText = entry ? blocks::cleanCategoryText(*entry) : *query;
    view.category = CategoryCompletion{
        *query, entryText, categoryOptions(categorySuggestions(knownCategories(tasks, env.locale), *query), entryText)};
  }
  return view;
}

}  // namespace morrowly::composer
