#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/app.h"
#include "platform/pending_work.h"
#include "platform/verb_result.h"

namespace morrowly::shell {

// The command-line verbs that read or change a data folder.
bool isDataVerb(std::string_view name);

// Runs data verbs against one app: in a process of their own, and in the window that
// holds the folder on behalf of other processes, with the same output either way.
class VerbRunner {
 public:
  using Done = std::function<void(platform::VerbResult)>;

  explicit VerbRunner(App& app) : app_(app) {}
  VerbRunner(const VerbRunner&) = delete;
  VerbRunner& operator=(const VerbRunner&) = delete;

  // `call METHOD [JSON]`, `add LINE...`, `today`, `import FILE`, `export FILE` or `restore FILE`. `done` gets what the
  // verb prints and its exit status once, on the main loop: before this returns for most verbs, later for a network
  // call or an import.
  void run(const std::vector<std::string>& verb, Done done);

 private:
  void call(const std::vector<std::string>& verb, Done done);

  App& app_;
  platform::PendingWork imports_;
};

}  // namespace morrowly::shell
