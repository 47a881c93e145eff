#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/composer/composer_completion.h"
#include "core/composer/composer_preview.h"
#include "core/tasks/task.h"

namespace morrowly::composer {

// The completion popover: open while a category is being typed.
struct CategoryCompletion {
  std::string query;  // cleaned
  std::string entry;  // the popover's entry text, cleaned
  std::vector<CategoryOption> options;
};

// Everything the command bar shows for the line being typed.
struct ComposerPreview {
  bool isCommand = false;  // the line begins with "/"
  bool canSubmit = false;
  bool understood = false;  // a task line with no unfinished token
  std::string status;       // "Cognition · Understood" or "Cognition · Parsing…"; empty for commands
  std::optional<std::string> summary;
  std::vector<Chip> chips;
  std::vector<Hint> hints;
  std::optional<CategoryCompletion> category;
};

// `entry` is what the user typed into the popover's own field; without it the entry
// follows the query.
ComposerPreview composerPreview(std::string_view line, std::optional<std::string_view> entry,
                                const std::vector<tasks::Task>& tasks, const ComposerEnv& env);

}  // namespace morrowly::composer
