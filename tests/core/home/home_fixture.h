/*
 * Shared fixture for home screen tests. It saves a single Morning block into settings, holds a
 * task list the tests fill in, and bundles list, settings, current block, mode, time, zone and
 * locale into a HomeContext. Because it derives from InEachZone, suites built on it run once per
 * test zone.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/blocks/block_list.h"
#include "core/home/home_context.h"
#include "support/fakes.h"
#include "support/zones.h"

namespace morrowly::testing {

// A home screen on Monday 10 March 2025 at 08:00, in the Morning block (06:00-12:00).
class HomeFixture : public InEachZone {
 protected:
  HomeFixture() {
    // 360 and 720 are minutes after midnight, that is 06:00 and 12:00.
    blocks::saveBlocks(settings,
                       nlohmann::json::array({{{"name", "Morning"}, {"startMinutes", 360}, {"endMinutes", 720}}}));
  }

  tasks::Task task(std::string id, std::optional<std::string> block, std::optional<time::Instant> due,
                   bool done = false) const {
    tasks::Task t;
    t.id = std::move(id);
    t.title = t.id;
    t.block = std::move(block);
    t.dueDate = due;
    t.done = done;
    return t;
  }

  home::HomeContext context(home::FocusMode mode = home::FocusMode::CurrentBlock) const {
    // Reads the fields as they are when called, so a test may change list, current or settings
    // between views.
    return {list, settings, current, mode, now, zone, locale};
  }

  fakes::FakeServices fake;
  // Members are initialised in declaration order, so services must come from fake before settings
  // is built with it.
  Services services = fake.services();
  state::SettingsStore settings{services, false};
  time::UserLocale locale = time::UserLocale::named("en_US");
  time::Instant now = at(2025, 3, 10, 8, 0);
  std::optional<std::string> current = "Morning";
  std::vector<tasks::Task> list;
};

}  // namespace morrowly::testing
