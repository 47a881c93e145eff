#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/state/settings_store.h"

namespace morrowly::blocks {

// How a category is drawn: its colour with the tints and contrasts derived from it.
struct CategoryStyle {
  std::string color;
  std::string onColor;
  std::string iconBg;
  std::string bg;
  std::string text;
  std::string border;
  std::string accent;
  std::optional<std::string> icon;

  bool operator==(const CategoryStyle&) const = default;
};

nlohmann::json toJson(const CategoryStyle& style);

// The record's colour and icon when the name has a record, else the colour derived from
// the name; with no usable name at all, the fixed colour of no category.
CategoryStyle categoryStyle(const state::SettingsStore& settings, const nlohmann::json& name);

}  // namespace morrowly::blocks
