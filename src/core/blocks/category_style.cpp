/*
 * Derives the drawing colours of a category from one base colour: the record's colour, else the
 * colour derived from the name, else the fixed no-category colour. The tints are a darkened icon
 * background plus a translucent background and border, with a contrast colour for text drawn on
 * the base colour.
 */
#include "core/blocks/category_style.h"

#include "core/blocks/category_colors.h"
#include "core/blocks/category_list.h"
#include "core/blocks/record_fields.h"

namespace morrowly::blocks {

nlohmann::json toJson(const CategoryStyle& style) {
  nlohmann::json out = {{"color", style.color}, {"onColor", style.onColor}, {"iconBg", style.iconBg}, {"bg", style.bg},
                        {"text", style.text},   {"border", style.border},   {"accent", style.accent}};
  // The key is absent, not null, when there is no icon.
  if (style.icon) out["icon"] = *style.icon;
  return out;
}

CategoryStyle categoryStyle(const state::SettingsStore& settings, const nlohmann::json& name) {
  const auto normalized = normalizeBlockName(name);
  const auto record = normalized ? findCategory(settings, *normalized) : std::nullopt;
  const std::string color = record       ? record->color
                            : normalized ? derivedCategoryColor(*normalized)
                                         : std::string(kNoCategoryColor);
  // Every colour here is a normalised "#rrggbb", so it always parses.
  const Rgb rgb = parseColor(color).value();
  return CategoryStyle{color,
                       onColorFor(rgb),
                       darkenColor(rgb, 0.22),
                       rgbaText(rgb, 0.18),
                       color,
                       rgbaText(rgb, 0.44),
                       color,
                       record ? record->icon : std::nullopt};
}

}  // namespace morrowly::blocks
