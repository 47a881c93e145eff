#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/blocks/category_list.h"
#include "core/state/settings_store.h"

namespace morrowly::blocks {

// The categories settings page: the face keeps the field texts as typed, the core answers
// every text and colour the page shows and decides what a press stores.

// The texts of the page's Name, Color and Icon fields.
struct CategoryFields {
  std::string name;
  std::string color;
  std::string icon;

  bool operator==(const CategoryFields&) const = default;
};

nlohmann::json toJson(const CategoryFields& fields);

// A line of the page and how it is announced: "status" (politely) or "alert".
struct PageMessage {
  std::string text;
  std::string tone;

  bool operator==(const PageMessage&) const = default;
};

// Confirmations ("saved", "Deleted") are polite; everything else is an alert.
PageMessage pageMessage(std::string text);

// The list and the selection: {choices, selected, fields, blank}. `names` are the category
// name choices (configured names and the tasks' names, sorted). A selection that is no
// longer one of them, compared exactly, becomes null, and so do its fields. `blank` holds
// the fields of a new category.
nlohmann::json categoryPageView(const state::SettingsStore& settings, const std::vector<std::string>& names,
                                const std::optional<std::string>& selected);

// The fields a chosen name loads: its record's colour and icon, else the colour derived
// from the name and no icon.
CategoryFields categoryFields(const state::SettingsStore& settings, std::string_view name);

// The preview card of the fields as typed:
//  {name, color, onColor, circleColor, icon (null without one), letter (null with an icon),
//   description}
nlohmann::json categoryPreview(const CategoryFields& typed);

// "Save category": on success the record is stored (replacing the one of the same name in
// any case, and moved to the end) and the page selects `savedName` and shows `fields`.
// A blank name or a colour that is not "#rrggbb" stores nothing.
struct CategorySaveOutcome {
  PageMessage message;
  std::optional<std::string> savedName;
  std::optional<CategoryFields> fields;
};
CategorySaveOutcome saveCategoryFromPage(state::SettingsStore& settings, const CategoryFields& typed);

// The first press of "Delete category" for a name (the selection, else the name field):
// the question that arms the delete, given how many tasks carry the category, or, for a
// blank name, why there is nothing to delete.
struct CategoryDeletePrompt {
  bool armed = false;
  PageMessage message;
};
CategoryDeletePrompt categoryDeletePrompt(std::string_view name, int taskCount);

// The armed press: the name leaves every task (through `removeFromTasks`), then its record
// goes. A blank name deletes nothing.
struct CategoryDeleteOutcome {
  bool deleted = false;
  PageMessage message;
};
CategoryDeleteOutcome deleteCategoryFromPage(state::SettingsStore& settings, std::string_view name,
                                             const RemoveCategoryFromTasks& removeFromTasks);

}  // namespace morrowly::blocks
