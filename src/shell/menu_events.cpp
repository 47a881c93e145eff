/*
 * Maps a custom menu identifier to the event name and payload sent to the face, by a linear scan
 * of a fixed table.
 */
#include "shell/menu_events.h"

#include <array>

namespace morrowly::shell {

std::optional<MenuEvent> menuEvent(std::string_view identifier) {
  struct Row {
    std::string_view id, event;
    const char* payload;  // nullptr sends JSON null
  };
  // For example zoom_in gives menu-zoom with payload in, and create_task gives create-task with
  // JSON null; an identifier not in the table gives nullopt.
  static constexpr std::array<Row, 12> kRows{{
      {"home", "navigate", "home"},
      {"calendar", "navigate", "calendar"},
      {"tasks", "navigate", "tasks"},
      {"blocks", "navigate", "blocks"},
      {"pomodoro", "navigate", "pomodoro"},
      {"settings", "navigate", "settings"},
      {"zoom_in", "menu-zoom", "in"},
      {"zoom_out", "menu-zoom", "out"},
      {"zoom_reset", "menu-zoom", "reset"},
      {"create_task", "create-task", nullptr},
      {"toggle_left_panel", "toggle-left-panel", nullptr},
      {"toggle_right_panel", "toggle-right-panel", nullptr},
  }};
  for (const Row& row : kRows) {
    if (row.id == identifier) {
      return MenuEvent{std::string(row.event), row.payload ? nlohmann::json(row.payload) : nlohmann::json()};
    }
  }
  return std::nullopt;
}

}  // namespace morrowly::shell
