/*
 * Registers the "categories." bridge methods, which fall into four groups: category records, name
 * helpers, colours and icons, and the settings page. Each handler declares its arguments through
 * takes and in::, then calls a blocks or tasks function on the app's settings or task store.
 * Record changes go through StoreMethods, whose answer callback returns the refreshed category
 * list. The delete paths pass a callback that removes the normalized name from the task store.
 */
#include "bridge/method_table.h"
#include "core/app/app.h"
#include "core/blocks/category_colors.h"
#include "core/blocks/category_icons.h"
#include "core/blocks/category_list.h"
#include "core/blocks/category_page.h"
#include "core/blocks/category_slug.h"
#include "core/blocks/category_style.h"
#include "core/tasks/category_names.h"

namespace morrowly::bridge {
namespace {

using nlohmann::json;
using namespace blocks;

// Emits only the first three words of each entry, so entry.words must hold at least three.
json iconsJson(const std::vector<IconEntry>& entries) {
  json out = json::array();
  for (const auto& entry : entries) {
    out.push_back(
        {{"id", entry.id}, {"label", entry.label}, {"words", {entry.words[0], entry.words[1], entry.words[2]}}});
  }
  return out;
}

// Reached through color(), which declares the argument as text before it is read with get_ref.
Rgb readColor(const Arg& arg) {
  const auto color = parseColor(arg.value.get_ref<const std::string&>());
  // The text needs a leading # and six hex digits: "#1a2b3c" passes, while "1a2b3c" and "#abc"
  // fail.
  if (!color) arg.fail("must be # and six hexadecimal digits");
  return *color;
}

Input<readColor> color(std::string_view name) { return in::custom<readColor>(name, kind::text); }

void addRecords(MethodTable& t) {
  // Every change answers with the new list, so the face needs no second round trip.
  const StoreMethods<state::SettingsStore> change{
      t, "categories.", &App::settings, [](const state::SettingsStore& s) { return answer(listCategories(s)); }};
  t.add("categories.listCategories", [](Call& c) { return listCategories(c.app.settings()); });
  change("saveCategories", takes(in::array("category records")), saveCategories);
  change("upsertCategory", takes(in::object("category record")), upsertCategory);
  change("removeCategory", takes(in::name("name")), removeCategory);
  // The name leaves every task, then its record goes.
  t.add("categories.deleteCategory", takes(in::name("name")), [](Call& c, const json& name) {
    // deleteCategory hands over the normalized name, so the task store removes the same form that
    // the settings use.
    deleteCategory(c.app.settings(), name,
                   [&c](const std::string& normalized) { c.app.tasks().removeCategoryFromAllTasks(normalized); });
    // The answer is the list after deletion, which matches what the record changes return.
    return listCategories(c.app.settings());
  });
  t.add("categories.findCategory", takes(in::name("name")),
        [](Call& c, const json& name) { return findCategory(c.app.settings(), name); });
  // Takes any JSON value, so normalizeCategoryConfig does its own shape checking.
  t.add("categories.normalizeCategoryConfig", takes(in::any("value")), normalizeCategoryConfig);
}

void addNames(MethodTable& t) {
  t.add("categories.countCategoryTasks", takes(in::name("name")),
        [](Call& c, const json& name) { return tasks::countCategoryTasks(c.app.tasks().tasks(), name); });
  // The choices draw on both the settings and the names found on tasks, and they depend on the
  // caller's locale.
  t.add("categories.categoryNameChoices",
        [](Call& c) { return tasks::categoryNameChoices(c.app.settings(), c.app.tasks().tasks(), c.here.locale); });
  t.add("categories.sameCategory", takes(in::name("name"), in::name("other name")), sameCategory);
  t.add("categories.categorySlug", takes(in::text("name")), categorySlug);
  t.add("categories.parseCategorySlug", takes(in::text("route text")), parseCategorySlug);
}

void addStyles(MethodTable& t) {
  t.add("categories.categoryStyle", takes(in::optionalName("name")),
        [](Call& c, const json& name) { return categoryStyle(c.app.settings(), name); });
  // An absent name is passed as the empty string, so it still gets a colour.
  t.add("categories.derivedCategoryColor", takes(in::optional(in::text("name"))),
        [](const std::optional<std::string>& name) { return derivedCategoryColor(name.value_or("")); });
  t.add("categories.onColorFor", takes(color("colour")), onColorFor);
  t.add("categories.darkenColor", takes(color("colour"), in::number("amount")), darkenColor);
  t.add("categories.rgbaText", takes(color("colour"), in::number("alpha")), rgbaText);
  t.add("categories.colorPresets", [] { return kColorPresets; });
  // Copies the whole static table into a vector, because iconsJson takes a vector.
  t.add("categories.iconTable", [] { return iconsJson(std::vector<IconEntry>(kIconTable.begin(), kIconTable.end())); });
  t.add("categories.searchIcons", takes(in::optional(in::text("query"))),
        [](const std::optional<std::string>& query) { return iconsJson(searchIcons(query.value_or(""))); });
}

// Shared by the save, delete-prompt and delete answers, which each add their own flag.
json messageJson(const PageMessage& message) { return {{"message", message.text}, {"tone", message.tone}}; }

// The categories settings page: it sends its fields as typed and draws what these answer.
void addPage(MethodTable& t) {
  t.add("categories.pageView", takes(in::optional(in::text("selected name"))),
        [](Call& c, const std::optional<std::string>& selected) {
          // Uses the same name choices as categoryNameChoices, so the page and the picker list the
          // same names.
          const auto names = tasks::categoryNameChoices(c.app.settings(), c.app.tasks().tasks(), c.here.locale);
          return categoryPageView(c.app.settings(), names, selected);
        });
  t.add("categories.pagePreview", takes(in::text("name"), in::text("colour"), in::text("icon")),
        [](const std::string& name, const std::string& color, const std::string& icon) {
          return categoryPreview(CategoryFields{name, color, icon});
        });
  t.add("categories.pageSave", takes(in::text("name"), in::text("colour"), in::text("icon")),
        [](Call& c, const std::string& name, const std::string& color, const std::string& icon) {
          const auto outcome = saveCategoryFromPage(c.app.settings(), CategoryFields{name, color, icon});
          json out = messageJson(outcome.message);
          // "saved" is true only when saveCategoryFromPage returned a saved name.
          out["saved"] = outcome.savedName.has_value();
          out["name"] = answer(outcome.savedName);
          out["fields"] = answer(outcome.fields);
          return out;
        });
  t.add("categories.pageDeletePrompt", takes(in::text("name")), [](Call& c, const std::string& name) {
    // The prompt depends on how many tasks carry the name, which is counted at the moment of
    // asking.
    const auto prompt = categoryDeletePrompt(name, tasks::countCategoryTasks(c.app.tasks().tasks(), name));
    json out = messageJson(prompt.message);
    out["armed"] = prompt.armed;
    return out;
  });
  t.add("categories.pageDelete", takes(in::text("name")), [](Call& c, const std::string& name) {
    // Removes the category from tasks in the same way as categories.deleteCategory, through the
    // normalized name.
    const auto outcome = deleteCategoryFromPage(c.app.settings(), name, [&c](const std::string& normalized) {
      c.app.tasks().removeCategoryFromAllTasks(normalized);
    });
    json out = messageJson(outcome.message);
    out["deleted"] = outcome.deleted;
    return out;
  });
}

}  // namespace

// Registers the four groups of methods on the same table.
void addCategoriesMethods(MethodTable& t) {
  addRecords(t);
  addNames(t);
  addStyles(t);
  addPage(t);
}

}  // namespace morrowly::bridge
