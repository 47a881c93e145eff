#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace morrowly::blocks {

// The stored record of a category: the colour it is drawn in and optionally its icon. A
// name that only tasks carry is a category too; it gets a colour derived from the name.
struct CategoryConfig {
  std::string name;
  std::string color;
  std::optional<std::string> icon;

  bool operator==(const CategoryConfig&) const = default;
};

nlohmann::json toJson(const CategoryConfig& category);

// A clean record, or nothing when the name or the colour is unusable.
std::optional<CategoryConfig> normalizeCategoryConfig(const nlohmann::json& value);

// Every element normalised, unusable ones dropped, the first of each name kept.
std::vector<CategoryConfig> normalizeCategoryConfigs(const nlohmann::json& values);

// True when both normalise to the same name without regard to case.
bool sameCategory(const nlohmann::json& a, const nlohmann::json& b);

}  // namespace morrowly::blocks
