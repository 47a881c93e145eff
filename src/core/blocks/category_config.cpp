/*
 * Turns loose JSON into category records and back. It reuses the block name, colour and icon
 * normalisers, so categories follow the same field rules as blocks.
 */
#include "core/blocks/category_config.h"

#include "core/blocks/record_fields.h"
#include "core/blocks/record_list.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

using nlohmann::json;

json toJson(const CategoryConfig& category) {
  json out = {{"name", category.name}, {"color", category.color}};
  if (category.icon) out["icon"] = *category.icon;
  return out;
}

std::optional<CategoryConfig> normalizeCategoryConfig(const json& value) {
  if (!value.is_object()) return std::nullopt;
  // A missing key reads as null, so absent and invalid fields go through the same normalisers.
  const auto member = [&](const char* key) { return value.contains(key) ? value.at(key) : json(); };
  auto name = normalizeBlockName(member("name"));
  auto color = normalizeHexColor(member("color"));
  // Name and colour are both required; an icon that does not normalise is just left empty.
  if (!name || !color) return std::nullopt;
  return CategoryConfig{std::move(*name), std::move(*color), normalizeIcon(member("icon"))};
}

std::vector<CategoryConfig> normalizeCategoryConfigs(const json& values) {
  return normalizeRecordList(values, [](const json& v) { return normalizeCategoryConfig(v); });
}

bool sameCategory(const json& a, const json& b) {
  const auto first = normalizeBlockName(a);
  const auto second = normalizeBlockName(b);
  // Two unusable names never count as the same category, even if both are blank.
  return first && second && text::foldName(*first) == text::foldName(*second);
}

}  // namespace morrowly::blocks
