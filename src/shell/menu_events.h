#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace morrowly::shell {

struct MenuEvent {
  std::string name;
  nlohmann::json payload;
};

// The event a custom menu item sends to the face; nullopt for any other identifier.
std::optional<MenuEvent> menuEvent(std::string_view identifier);

}  // namespace morrowly::shell
