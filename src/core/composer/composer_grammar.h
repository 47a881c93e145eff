#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/composer/composer_when.h"
#include "core/tasks/task.h"
#include "core/time/instant.h"

namespace morrowly::composer {

// What the composer understood of one token, as shown to the user. A partial hint stands
// for a token that is not finished; it keeps the line from becoming a task.
struct Hint {
  std::string key;  // range, critical, priority, block, category, tag, due, due-summary, end-summary
  std::string label;
  bool partial = false;

  bool operator==(const Hint&) const = default;
};

struct ParsedLine {
  std::string title;
  std::optional<tasks::Priority> priority;
  bool critical = false;
  std::optional<std::string> block;
  std::optional<std::string> category;
  std::vector<std::string> tags;
  std::optional<time::Instant> dueDate;
  std::optional<time::Instant> endDate;
  std::vector<Hint> hints;
  // What an unfinished category token holds so far (category completion reads it).
  std::optional<std::string> categoryFragment;

  bool hasPartialHint() const;
};

// Reads a line such as "!high @tomorrow Call the dentist". Never fails: what cannot be
// read stays in the title or becomes a partial hint. Only the first line holds tokens;
// the rest is kept in the title as typed.
ParsedLine parseComposerLine(std::string_view text, const ComposerEnv& env);

// The token table stops after this many steps; the rest of the line is taken as it is.
inline constexpr int kMaxComposerSteps = 200;

}  // namespace morrowly::composer
