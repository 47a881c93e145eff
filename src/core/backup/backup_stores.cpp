/*
 * Lists the stores a backup carries and decides whether a stored document would come back exactly
 * as written. documentProblem first checks the common envelope: an object, a version of 0 or none,
 * and a state object. It then hands the state to one checker per store. Settings and calendar
 * integrations are checked by the kinds of known members, tasks by running the tasks reader and
 * taking its first note, and the focus timer by reading the state back and comparing. The first
 * problem found comes back as a short phrase; nullopt means none.
 */
#include "core/backup/backup_stores.h"

#include <array>
#include <utility>

#include "core/pomodoro/pomodoro_state.h"
#include "core/tasks/task_document.h"
#include "core/tasks/task_normalize.h"

namespace morrowly::backup {

using nlohmann::json;

namespace {

// The order here is the order of backedUpStores, which export and restore both walk.
constexpr std::array<BackedUpStore, 4> kStores{{
    {"morrowly-settings", "settings"},
    {tasks::kTasksKey, "tasks"},
    {"morrowly-pomodoro", "focus timer"},
    {"morrowly-calendar-integrations", "calendar connections"},
}};

using Check = bool (json::*)() const noexcept;

// Members whose stored type the readers depend on; a value of another type would be
// replaced by a default or break the screen that reads it.
std::optional<std::string> typeProblem(const json& state, std::span<const std::pair<const char*, Check>> members) {
  // An absent member passes; only a present member of the wrong kind fails, and the first in list
  // order is reported. For example, zoomLevel "2" gives "zoomLevel is not of the right kind
  // (string)".
  for (const auto& [name, check] : members) {
    const auto it = state.find(name);
    // check is a pointer to a json member function such as is_array, called on the member found.
    if (it != state.end() && !((*it).*check)())
      return std::string(name) + " is not of the right kind (" + std::string(it->type_name()) + ")";
  }
  return std::nullopt;
}

std::optional<std::string> settingsProblem(const json& state) {
  static const std::pair<const char*, Check> kMembers[] = {
      {"dayTransitionEnabled", &json::is_boolean}, {"zoomLevel", &json::is_number},   {"sidebar", &json::is_object},
      {"pinnedToolkitPanels", &json::is_array},    {"customSounds", &json::is_array}, {"blockConfigs", &json::is_array},
      {"categoryConfigs", &json::is_array}};
  if (auto problem = typeProblem(state, kMembers)) return problem;
  // weatherCoords may be null as well as an object, which one checker in the fixed list cannot
  // express, so it is checked on its own.
  if (const auto coords = state.find("weatherCoords");
      coords != state.end() && !coords->is_null() && !coords->is_object())
    return "weatherCoords is not of the right kind (" + std::string(coords->type_name()) + ")";
  return std::nullopt;
}

std::optional<std::string> tasksProblem(const json& state, const time::Zone& zone) {
  static const json kNull;
  // An absent member reads as a static null, so the lambda can always return a reference.
  const auto member = [&state](const char* name) -> const json& { return state.contains(name) ? state[name] : kNull; };
  for (const char* name : {"tasks", "pendingDeletedIds"})
    if (!member(name).is_null() && !member(name).is_array()) return std::string(name) + " is not a list";
  if (member("pendingDeletedIds").is_array())
    for (const auto& id : member("pendingDeletedIds"))
      if (!id.is_string()) return "a pending deletion is not text: " + id.dump();
  if (!member("lastPulledAt").is_null() && !member("lastPulledAt").is_string()) return "lastPulledAt is not text";
  // The store's own reader: anything it would leave out refuses the whole file.
  tasks::LoadNotes notes;
  // categories gets no check of its own here; anything the reader notes about the tasks or
  // categories becomes the problem.
  tasks::normalizeStoredTasks(member("tasks"), member("categories"), zone, &notes);
  if (!notes.empty()) return notes.front();
  return std::nullopt;
}

std::optional<std::string> pomodoroProblem(const json& state) {
  // What the store's reader takes back must be what was written, member by member.
  const json read = pomodoro::persistedFields(pomodoro::mergePersisted(state, pomodoro::PomodoroState{}));
  for (const auto& [name, value] : read.items()) {
    const auto stored = state.find(name);
    // Only members present in the stored state are compared; a member the reader fills from the
    // default is not.
    if (stored != state.end() && *stored != value) return name + " cannot be read: " + stored->dump();
  }
  return std::nullopt;
}

std::optional<std::string> integrationsProblem(const json& state) {
  static const std::pair<const char*, Check> kMembers[] = {{"google", &json::is_object},
                                                           {"importPastMonths", &json::is_number},
                                                           {"importFutureMonths", &json::is_number},
                                                           {"lastIcsImportAt", &json::is_string},
                                                           {"lastIcsImportCount", &json::is_number}};
  return typeProblem(state, kMembers);
}

}  // namespace

std::span<const BackedUpStore> backedUpStores() { return kStores; }

// A linear search over the four entries; nullptr for an unknown key, which readBackup turns into a
// refusal.
const BackedUpStore* findBackedUpStore(std::string_view key) {
  for (const auto& store : kStores)
    if (store.key == key) return &store;
  return nullptr;
}

std::optional<std::string> documentProblem(const BackedUpStore& store, const json& document, const time::Zone& zone) {
  // The envelope checks run first, so each store's checker always receives an object as its state.
  if (!document.is_object()) return std::string("it is not a JSON object");
  // The stores read version 0 documents only (an absent version reads as 0).
  if (const auto version = document.find("version");
      version != document.end() && !(version->is_number() && version->get<double>() == 0))
    return "its version " + version->dump() + " is not one this Morrowly reads";
  const auto state = document.find("state");
  if (state == document.end() || !state->is_object()) return std::string("it holds no state object");
  if (store.key == "morrowly-settings") return settingsProblem(*state);
  if (store.key == tasks::kTasksKey) return tasksProblem(*state, zone);
  if (store.key == "morrowly-pomodoro") return pomodoroProblem(*state);
  // Any other key falls to the integrations checker; keys arrive from kStores, whose remaining
  // entry is the calendar integrations store.
  return integrationsProblem(*state);
}

}  // namespace morrowly::backup
