#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/home/focus_mode.h"
#include "core/state/settings_store.h"
#include "core/tasks/task.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::home {

// What the home screen and the sidebar task panel are built from.
struct HomeContext {
  const std::vector<tasks::Task>& tasks;
  const state::SettingsStore& settings;
  std::optional<std::string> currentBlock;  // the clock's block, whatever the mode
  FocusMode mode = FocusMode::CurrentBlock;
  time::Instant now;
  const time::Zone& zone;
  const time::UserLocale& locale;
};

}  // namespace morrowly::home
