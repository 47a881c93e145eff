#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/app.h"

namespace morrowly::bridge {

// What a command-line verb prints and its exit status.
struct VerbOutput {
  int status = 0;
  std::string out;
  std::string err;
};

// `add LINE...` (a task as the command bar adds it outside the calendar, or a "/" command)
// and `today` (the today list as text). The same code answers in a running window and in
// a process of its own. A change that could not be stored fails the verb (status 1, a line
// saying so). Nothing for any other verb.
bool isComposerVerb(std::string_view name);
std::optional<VerbOutput> runComposerVerb(App& app, const std::vector<std::string>& verb);

}  // namespace morrowly::bridge
