#pragma once

#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/calendar/occurrences.h"
#include "core/calendar/timed_layout.h"
#include "core/state/settings_store.h"
#include "core/tasks/task_accent.h"
#include "core/time/user_locale.h"
#include "core/time/zone.h"

namespace morrowly::calendar {

// What a calendar view is built from.
struct ViewContext {
  const std::vector<tasks::Task>& tasks;
  const state::SettingsStore& settings;
  time::Instant now;
  const time::Zone& zone;
  const time::UserLocale& locale;
};

// The plain data of one item in each of its forms, every text made. A task's accent is
// worked out once per view, however many days it appears on.
class ItemWriter {
 public:
  explicit ItemWriter(const ViewContext& context) : context_(context) {}

  // A month cell's item: title, accent, category icon, check mark, due text.
  nlohmann::json compact(const OccurrenceRow& row);
  // A card of the day list, with its badge, description lines and chips.
  nlohmann::json card(const OccurrenceRow& row);
  // A chip of the all-day lane, with its tooltip.
  nlohmann::json allDayChip(const OccurrenceRow& row);
  // A laid-out block of the time grid, with its place, density, details and tooltip.
  nlohmann::json block(const TimedLayout& layout);

 private:
  nlohmann::json common(const OccurrenceRow& row);
  const tasks::TaskAccent& accent(const tasks::Task& task);

  const ViewContext& context_;
  std::unordered_map<const tasks::Task*, tasks::TaskAccent> accents_;
};

}  // namespace morrowly::calendar
