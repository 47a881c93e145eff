#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace morrowly {

// An optional value as the face reads it: the value, or null.
template <class T>
nlohmann::json nullable(const std::optional<T>& value) {
  return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace morrowly
