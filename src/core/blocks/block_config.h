#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace morrowly::blocks {

// A named range of minutes of the local day. End before start runs past midnight;
// start equal to end covers the whole day.
struct BlockConfig {
  std::string name;
  int startMinutes = 0;
  int endMinutes = 0;
  std::optional<std::string> color = std::nullopt;
  std::optional<std::string> icon = std::nullopt;
  std::optional<std::string> customCss = std::nullopt;

  bool operator==(const BlockConfig&) const = default;
};

// Optional members appear only when set, never as empty text or null.
nlohmann::json toJson(const BlockConfig& block);

// A clean record from any value, or nothing when the name, start or end is unusable.
// Unknown members are dropped; unusable colours and icons are dropped from the record.
std::optional<BlockConfig> normalizeBlockConfig(const nlohmann::json& value);

// Every element normalised, unusable ones dropped, the first of each name kept.
std::vector<BlockConfig> normalizeBlockConfigs(const nlohmann::json& values);

bool blockContainsMinute(double minute, const BlockConfig& block);

// Names offered when the user has no blocks yet: day parts first, then places.
inline const std::vector<std::string> blockNameSuggestions = {
    "Early Morning", "Morning", "Afternoon", "Evening", "Late Night", "Work", "School", "Home", "Fitness", "Errands"};

}  // namespace morrowly::blocks
