#pragma once

#include <string>

namespace morrowly::platform {

// What a command-line verb printed, byte for byte, and its exit status.
struct VerbResult {
  int status = 0;
  std::string out;
  std::string err;
};

}  // namespace morrowly::platform
