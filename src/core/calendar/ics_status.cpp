/*
 * Builds the fixed status lines of the connected-calendars page with their tones, and serialises
 * them as tone/text JSON.
 */
#include "core/calendar/ics_status.h"

namespace morrowly::calendar {
namespace {

std::string counted(int count, const char* noun) {
  // Adds "s" to the noun unless the count is exactly 1: "1 ICS event", "0 ICS events", "2 ICS
  // events".
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

IcsStatus importedStatus(int imported, int skipped) {
  std::string text = "Imported " + counted(imported, "ICS event") + " as read-only calendar items.";
  if (skipped > 0) text += " Skipped " + std::to_string(skipped) + " duplicate or invalid entries.";
  return {"success", text};
}

IcsStatus noEventsStatus(int skippedBlocks) {
  // Separates a file whose VEVENT blocks were all rejected from one with no VEVENT at all.
  return {"error",
          skippedBlocks > 0 ? "No valid events found in that file." : "That file did not contain any calendar events."};
}

IcsStatus unreadableFileStatus() { return {"error", "Could not read that `.ics` file."}; }

IcsStatus removedStatus(int removed) {
  // Zero or a negative count gives an "info" line instead of "success".
  if (removed <= 0) return {"info", "No imported ICS events to remove."};
  return {"success", "Removed " + counted(removed, "imported ICS event") + "."};
}

nlohmann::json statusJson(const IcsStatus& status) { return {{"tone", status.tone}, {"text", status.text}}; }

}  // namespace morrowly::calendar
