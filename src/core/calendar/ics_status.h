#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace morrowly::calendar {

// A status line of the connected-calendars page: its tone ("success", "error" or "info")
// and its text.
struct IcsStatus {
  std::string tone;
  std::string text;

  bool operator==(const IcsStatus&) const = default;
};

// "Imported 3 ICS events as read-only calendar items." with the skipped count when above 0.
IcsStatus importedStatus(int imported, int skipped);
// A file that gave no event: some blocks were skipped, or there was none at all.
IcsStatus noEventsStatus(int skippedBlocks);
IcsStatus unreadableFileStatus();
IcsStatus removedStatus(int removed);

nlohmann::json statusJson(const IcsStatus& status);

}  // namespace morrowly::calendar
