#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/composer/composer_grammar.h"

namespace morrowly::composer {

// A hint as the command bar shows it under the line.
struct Chip {
  std::string key;
  std::string text;
  bool partial = false;
  bool operator==(const Chip&) const = default;
};

// "Add "Call the dentist", due Tomorrow, marked high priority."; nothing when the line
// says nothing yet.
std::optional<std::string> summarySentence(const ParsedLine& line, const ComposerEnv& env);

std::vector<Chip> composerChips(const ParsedLine& line);

}  // namespace morrowly::composer
