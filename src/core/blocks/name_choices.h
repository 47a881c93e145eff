#pragma once

#include <string>
#include <vector>

#include "core/time/user_locale.h"

namespace morrowly::blocks {

// The names as offered for picking: each normalised (unusable ones dropped), only the first
// spelling of names equal without regard to case kept, then sorted by the user's locale at
// base strength, names that compare equal keeping their order. Callers pass configured
// names first so that their spelling wins over a task's.
std::vector<std::string> nameChoices(const std::vector<std::string>& names, const time::UserLocale& locale);

}  // namespace morrowly::blocks
