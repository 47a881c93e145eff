/*
 * Recovers settings from storage written under earlier key names, in one of two layouts. The whole
 * former settings document, with or without a "state" wrapper, wins when it holds a non-empty
 * object. Failing that, settings kept under separate keys are read one by one, preferring each
 * current key over its former one, and only well-formed values are taken. The result is JSON or
 * nothing, and `removeLegacySettingsKeys` deletes the former keys separately, after they have been
 * read.
 */
#include "core/state/settings_legacy.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/base/bounded_json.h"
#include "core/state/key_value_store.h"
#include "core/state/settings_rules.h"

namespace morrowly::state {
namespace {

using nlohmann::json;

json parseOrDiscard(const std::string& text) { return parseBoundedJson(text); }

// The value under the current key when it holds anything (even an empty text), else
// under the former product's key.
std::optional<std::string> readEither(KeyValueStore& storage, std::string_view current, std::string_view former) {
  // A current key holding an empty text still wins over the former key.
  if (auto value = storage.getItem(current)) return value;
  return storage.getItem(former);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The numeric value of a text as the page's Number() reads it; only finite values count.
std::optional<double> finiteNumber(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  // Whitespace alone reads as 0, as the page's Number() gives for a blank text.
  if (begin == end) return 0.0;
  const std::string trimmed = text.substr(begin, end - begin);
  // The character filter turns away "Infinity", "nan" and "0x10" before strtod sees them.
  for (char c : trimmed) {
    // strtod also reads "inf", "nan" and hex floats, which are not finite decimal numbers here.
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return std::nullopt;
  }
  char* stop = nullptr;
  errno = 0;
  const double value = std::strtod(trimmed.c_str(), &stop);
  // The whole text must be consumed and the value finite: "1-2" stops early and "1e999" overflows
  // to infinity, so both give nothing.
  if (stop != trimmed.c_str() + trimmed.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<json> readWholeDocument(KeyValueStore& storage) {
  // Only the former key is read here, without the current-key fallback the scattered settings use.
  const auto text = storage.getItem("tidewise-settings");
  if (!text) return std::nullopt;
  const json doc = parseOrDiscard(*text);
  if (!doc.is_object()) return std::nullopt;
  // Both layouts are accepted: `{"state": {...}}` uses the inner object, and a bare object is used
  // as it is.
  const json& state = doc.contains("state") ? doc["state"] : doc;
  // An empty object counts as nothing, so the scattered keys are tried instead.
  if (!state.is_object() || state.empty()) return std::nullopt;
  return state;
}

std::optional<json> readScatteredKeys(KeyValueStore& storage) {
  json found = json::object();
  if (auto text = readEither(storage, "morrowly.home.day-transition.v1", "tidewise.home.day-transition.v1")) {
    // Only the exact texts "true" and "false" count; anything else leaves the field unset.
    if (*text == "true") found["dayTransitionEnabled"] = true;
    if (*text == "false") found["dayTransitionEnabled"] = false;
  }
  // An empty text is skipped here before it could read as zoom 0.
  if (auto text = readEither(storage, "mwy:zoom-level", "twd:zoom-level"); text && !text->empty()) {
    if (auto value = finiteNumber(*text)) found["zoomLevel"] = jsonNumber(*value);
  }
  if (auto text = readEither(storage, "mwy-sidebar-state-v2", "twd-sidebar-state-v2")) {
    const json parsed = parseOrDiscard(*text);
    if (parsed.is_object()) {
      json sidebar = defaultSidebar();
      // Stored keys override the defaults one by one, so a partial sidebar keeps the default
      // values for everything else.
      for (const auto& [key, value] : parsed.items()) sidebar[key] = value;
      found["sidebar"] = sidebar;
    }
  }
  if (auto text = readEither(storage, "mwy-toolkit-pinned-panels-v1", "twd-toolkit-pinned-panels-v1")) {
    const json parsed = parseOrDiscard(*text);
    if (parsed.is_array()) found["pinnedToolkitPanels"] = parsed;
  }
  if (auto text = readEither(storage, "mwy.weather.manualCoords", "twd.weather.manualCoords")) {
    const json parsed = parseOrDiscard(*text);
    const auto finite = [&](const char* key) {
      return parsed.is_object() && parsed.contains(key) && parsed[key].is_number() &&
             std::isfinite(parsed[key].get<double>());
    };
    // Both coordinates must be finite numbers, or neither is taken.
    if (finite("lat") && finite("lon")) found["weatherCoords"] = {{"lat", parsed["lat"]}, {"lon", parsed["lon"]}};
  }
  for (const auto& [field, current, former] :
       {std::tuple{"blockConfigs", "morrowly-block-configs", "tidewise-block-configs"},
        std::tuple{"categoryConfigs", "morrowly-category-configs", "tidewise-category-configs"}}) {
    if (auto text = readEither(storage, current, former)) {
      const json parsed = parseOrDiscard(*text);
      // Each list is taken only when it parses as an array.
      if (parsed.is_array()) found[field] = parsed;
    }
  }
  // When no key yielded a usable value the caller gets nothing, not an empty object.
  if (found.empty()) return std::nullopt;
  return found;
}

}  // namespace

std::optional<json> importLegacySettings(KeyValueStore& storage) {
  if (!storage.available()) return std::nullopt;
  // The whole document takes precedence; scattered keys are not merged into it.
  if (auto whole = readWholeDocument(storage)) return whole;
  return readScatteredKeys(storage);
}

void removeLegacySettingsKeys(KeyValueStore& storage) {
  static constexpr std::string_view kKeys[] = {"tidewise-settings",
                                               "tidewise.home.visual-prefs.v1",
                                               "tidewise.home.day-transition.v1",
                                               "twd:zoom-level",
                                               "twd-sidebar-state-v2",
                                               "twd-toolkit-pinned-panels-v1",
                                               "twd.weather.manualCoords",
                                               "twd.blocks.userCss",
                                               "tidewise-block-configs",
                                               "tidewise-category-configs"};
  // Each removal's result is ignored, and only former keys are listed, so the current ones stay.
  for (auto key : kKeys) storage.removeItem(key);
}

}  // namespace morrowly::state
