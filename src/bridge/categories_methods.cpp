#include "bridge/composer_env.h"
#include "bridge/method_table.h"
#include "core/blocks/category_colors.h"
#include "core/blocks/category_icons.h"
#include "core/blocks/category_list.h"
#include "core/tasks/category_names.h"
#include "core/blocks/category_slug.h"
#include "core/blocks/category_style.h"

namespace morrowly::bridge {

namespace {

using nlohmann::json;
using namespace blocks;

json categoriesJson(const std::vector<CategoryConfig>& list) {
  json out = json::array();
  for (const auto& category : list) out.push_back(toJson(category));
  return out;
}

json iconsJson(const std::vector<IconEntry>& entries) {
  json out = json::array();
  for (const auto& entry : entries) {
    out.push_back({{"id", entry.id}, {"label", entry.label}, {"words", {entry.words[0], entry.words[1], entry.words[2]}}});
  }
  return out;
}

Rgb colorAt(const Params& p, std::size_t index) {
  const auto color = parseColor(p.string(index, "colour"));
  if (!color) throw BadParams("argument " + std::to_string(index + 1) + " (colour) must be # and six hexadecimal digits");
  return *color;
}

}  // namespace

void addCategoriesMethods(MethodTable& table) {
  // Every change answers with the new list, so the face needs no second round trip.
  const auto change = [&table](std::string name, auto apply) {
    table.add("categories." + name, [apply](CallContext& c, const Params& p) {
      apply(c.app, p);
      return categoriesJson(listCategories(c.app.settings()));
    });
  };
  table.add("categories.listCategories",
            [](CallContext& c, const Params&) { return categoriesJson(listCategories(c.app.settings())); });
  change("saveCategories", [](App& app, const Params& p) { saveCategories(app.settings(), p.array(0, "category records")); });
  change("upsertCategory", [](App& app, const Params& p) { upsertCategory(app.settings(), p.required(0, "category record")); });
  change("removeCategory", [](App& app, const Params& p) { removeCategory(app.settings(), p.required(0, "name")); });
  change("deleteCategory", [](App& app, const Params& p) {
    deleteCategory(app.settings(), p.required(0, "name"),
                   [&app](const std::string& name) { app.tasks().removeCategoryFromAllTasks(name); });
  });
  table.add("categories.findCategory", [](CallContext& c, const Params& p) {
    const auto category = findCategory(c.app.settings(), p.required(0, "name"));
    return category ? toJson(*category) : json(nullptr);
  });
  table.add("categories.countCategoryTasks", [](CallContext& c, const Params& p) {
    return countCategoryTasks(c.app.tasks().tasks(), p.required(0, "name"));
  });
  table.add("categories.categoryNameChoices", [](CallContext& c, const Params&) {
    return json(categoryNameChoices(c.app.settings(), c.app.tasks().tasks(), userLocale()));
  });
  table.add("categories.sameCategory",
            [](CallContext&, const Params& p) { return sameCategory(p.required(0, "name"), p.required(1, "name")); });
  table.add("categories.normalizeCategoryConfig", [](CallContext&, const Params& p) {
    const auto category = normalizeCategoryConfig(p.any(0));
    return category ? toJson(*category) : json(nullptr);
  });
  table.add("categories.categorySlug", [](CallContext&, const Params& p) { return categorySlug(p.string(0, "name")); });
  table.add("categories.parseCategorySlug",
            [](CallContext&, const Params& p) { return orNull(parseCategorySlug(p.string(0, "route text"))); });

  table.add("categories.categoryStyle",
            [](CallContext& c, const Params& p) { return toJson(categoryStyle(c.app.settings(), p.any(0))); });
  table.add("categories.derivedCategoryColor", [](CallContext&, const Params& p) {
    const json& name = p.any(0);
    return derivedCategoryColor(name.is_string() ? name.get_ref<const std::string&>() : std::string());
  });
  table.add("categories.onColorFor", [](CallContext&, const Params& p) { return onColorFor(colorAt(p, 0)); });
  table.add("categories.darkenColor",
            [](CallContext&, const Params& p) { return darkenColor(colorAt(p, 0), p.number(1, "amount")); });
  table.add("categories.rgbaText", [](CallContext&, const Params& p) { return rgbaText(colorAt(p, 0), p.number(1, "alpha")); });
  table.add("categories.colorPresets", [](CallContext&, const Params&) { return json(kColorPresets); });

  table.add("categories.iconTable", [](CallContext&, const Params&) {
    return iconsJson(std::vector<IconEntry>(kIconTable.begin(), kIconTable.end()));
  });
  table.add("categories.searchIcons", [](CallContext&, const Params& p) {
    const json& query = p.any(0);
    return iconsJson(searchIcons(query.is_string() ? query.get_ref<const std::string&>() : std::string()));
  });
}

}  // namespace morrowly::bridge
