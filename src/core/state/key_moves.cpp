/*
 * Moves whole stored documents from the earlier key names to the current ones. Each move writes
 * the new key before deleting the old one, and skips keys the current name already holds.
 */
#include "core/state/key_moves.h"

#include <array>
#include <utility>

#include "core/state/key_value_store.h"

namespace morrowly::state {

void moveKey(KeyValueStore& storage, std::string_view from, std::string_view to) {
  if (!storage.available()) return;
  // An existing value under the new key is never overwritten, so a second run changes nothing.
  if (storage.hasItem(to)) return;
  const auto value = storage.getItem(from);
  if (!value) return;
  // The old key is removed only after the copy succeeded; a failed write leaves it for a later
  // attempt.
  if (storage.setItem(to, *value)) storage.removeItem(from);
}

void moveLegacyDocuments(KeyValueStore& storage) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kMoves{{
      {"tidewise-settings", "morrowly-settings"},
      {"tidewise-tasks", "morrowly-tasks"},
      {"tidewise-pomodoro", "morrowly-pomodoro"},
      {"tidewise-calendar-integrations", "morrowly-calendar-integrations"},
  }};
  for (const auto& [from, to] : kMoves) moveKey(storage, from, to);
}

}  // namespace morrowly::state
