/*
 * Computes everything the categories settings page shows and stores: the list view with its
 * selection, the fields a name loads, a live preview card, and the save and delete presses with
 * their messages. Field texts come in as typed. Saving normalises the name, colour and icon and
 * stores them through upsertCategory, then reloads the fields from the store so the page shows
 * what was kept. Deleting takes two presses: categoryDeletePrompt arms the delete with a question,
 * then deleteCategoryFromPage takes the name off the tasks and removes the record.
 */
#include "core/blocks/category_page.h"

#include <algorithm>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/base/loose_json.h"
#include "core/blocks/category_colors.h"
#include "core/blocks/record_fields.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

using nlohmann::json;

namespace {

// What the preview calls a category whose name field is still empty.
constexpr std::string_view kUnnamed = "Category";
// Same darkening as the style's icon background, so the preview circle matches a drawn category.
constexpr double kCircleDarkening = 0.22;

std::string inQuotes(std::string_view name) { return "“" + std::string(name) + "”"; }

// The first user-perceived character, so an accented letter or an emoji stays whole.
std::string firstLetterUpper(std::string_view name) {
  // ICU works in UTF-16. The character break iterator finds the end of the first grapheme cluster,
  // so an e followed by a combining accent is taken as one unit.
  const auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> characters(
      icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  // One code point is the minimum, and it is used as it stands when the iterator could not be
  // created.
  int32_t end = text.moveIndex32(0, 1);
  if (U_SUCCESS(status)) {
    characters->setText(text);
    end = std::max(characters->following(0), end);
  }
  icu::UnicodeString first(text, 0, end);
  // Upper-cased in the root locale, so the result does not depend on the user's language.
  first.toUpper(icu::Locale::getRoot());
  return text::toUtf8(first);
}

}  // namespace

json toJson(const CategoryFields& fields) {
  return {{"name", fields.name}, {"color", fields.color}, {"icon", fields.icon}};
}

PageMessage pageMessage(std::string text) {
  // The tone follows the wording: "Category saved." and "Deleted “X”." become status lines, while
  // "Enter a category name." and "Delete “X”?" become alerts.
  const bool polite = text.find("Deleted") != std::string::npos || text.find("saved") != std::string::npos;
  return {std::move(text), polite ? "status" : "alert"};
}

json categoryPageView(const state::SettingsStore& settings, const std::vector<std::string>& names,
                      const std::optional<std::string>& selected) {
  // The comparison is exact, so a selection that differs only in case from every choice is dropped
  // and its fields are null.
  const bool chosen = selected && std::find(names.begin(), names.end(), *selected) != names.end();
  return {{"choices", names},
          {"selected", chosen ? json(*selected) : json(nullptr)},
          {"fields", chosen ? toJson(categoryFields(settings, *selected)) : json(nullptr)},
          {"blank", toJson(CategoryFields{"", std::string(kNewCategoryColor), ""})}};
}

CategoryFields categoryFields(const state::SettingsStore& settings, std::string_view name) {
  const auto record = findCategory(settings, std::string(name));
  // With no record, the colour is derived from the name and the icon is blank. In both cases the
  // name field is the name as passed in, not the record's spelling.
  if (!record) return {std::string(name), derivedCategoryColor(name), ""};
  return {std::string(name), record->color, record->icon.value_or("")};
}

json categoryPreview(const CategoryFields& typed) {
  const std::string trimmedName = text::trimmed(typed.name);
  // A blank name still previews, as "Category", so the card and its letter always have text.
  const std::string name = trimmedName.empty() ? std::string(kUnnamed) : trimmedName;
  // An invalid or half-typed colour falls back to the new-category colour, so the card keeps a
  // colour while the field is being edited.
  const std::string color = normalizeHexColor(typed.color).value_or(std::string(kNewCategoryColor));
  const Rgb rgb = *parseColor(color);
  const auto icon = normalizeIcon(typed.icon);
  return {{"name", name},
          {"color", color},
          {"onColor", onColorFor(rgb)},
          {"circleColor", darkenColor(rgb, kCircleDarkening)},
          {"icon", nullable(icon)},
          {"letter", icon ? json(nullptr) : json(firstLetterUpper(name))},
          {"description", "Preview of " + name + " card"}};
}

CategorySaveOutcome saveCategoryFromPage(state::SettingsStore& settings, const CategoryFields& typed) {
  // The record's own spelling: trimmed, inner runs of blanks collapsed.
  const auto name = text::normalizeNameText(typed.name);
  // For example, "  Deep   Work " is stored as "Deep Work"; a name made only of blanks stores
  // nothing.
  if (!name) return {pageMessage("Enter a category name."), std::nullopt, std::nullopt};
  const auto color = normalizeHexColor(typed.color);
  if (!color) return {pageMessage("Color must be a 6-digit hex value."), std::nullopt, std::nullopt};
  json record = {{"name", *name}, {"color", *color}};
  // A blank icon leaves the key out of the record rather than storing an empty string.
  if (auto icon = normalizeIcon(typed.icon)) record["icon"] = *icon;
  upsertCategory(settings, record);
  // The fields are reloaded from the store, so the page shows the icon as kept (trimmed and cut to
  // its limit) and the lower-cased colour.
  return {pageMessage("Category saved."), *name, categoryFields(settings, *name)};
}

CategoryDeletePrompt categoryDeletePrompt(std::string_view name, int taskCount) {
  const std::string trimmedName = text::trimmed(name);
  if (trimmedName.empty()) return {false, pageMessage("Select a category to delete.")};
  // A count of zero or less asks the question without mentioning tasks.
  if (taskCount <= 0) return {true, pageMessage("Delete " + inQuotes(trimmedName) + "?")};
  // For example, 1 gives "from all 1 task?" and 3 gives "from all 3 tasks?".
  return {true, pageMessage("Delete " + inQuotes(trimmedName) + " from all " + std::to_string(taskCount) + " task" +
                            (taskCount == 1 ? "" : "s") + "?")};
}

CategoryDeleteOutcome deleteCategoryFromPage(state::SettingsStore& settings, std::string_view name,
                                             const RemoveCategoryFromTasks& removeFromTasks) {
  const std::string trimmedName = text::trimmed(name);
  if (trimmedName.empty()) return {false, pageMessage("Select a category to delete.")};
  // The name is only trimmed here; deleteCategory normalises it before handing it to the remover.
  deleteCategory(settings, trimmedName, removeFromTasks);
  return {true, pageMessage("Deleted " + inQuotes(trimmedName) + ".")};
}

}  // namespace morrowly::blocks
