/*
 * Converts time blocks to and from JSON and tells whether a minute falls in a block.
 * normalizeBlockConfig builds a record from any value through the per-field normalizers.
 * normalizeBlockConfigs applies it over a list through normalizeRecordList. blockContainsMinute
 * handles ranges that run past midnight and the whole-day case.
 */
#include "core/blocks/block_config.h"

#include "core/blocks/minute_of_day.h"
#include "core/blocks/record_fields.h"
#include "core/blocks/record_list.h"
#include "core/text/unicode_text.h"

namespace morrowly::blocks {

using nlohmann::json;

json toJson(const BlockConfig& block) {
  json out = {{"name", block.name}, {"startMinutes", block.startMinutes}, {"endMinutes", block.endMinutes}};
  if (block.color) out["color"] = *block.color;
  if (block.icon) out["icon"] = *block.icon;
  if (block.customCss) out["customCss"] = *block.customCss;
  return out;
}

std::optional<BlockConfig> normalizeBlockConfig(const json& value) {
  if (!value.is_object()) return std::nullopt;
  // An absent member reads as a JSON null, so every normalizer receives a value.
  const auto member = [&](const char* key) { return value.contains(key) ? value.at(key) : json(); };
  auto name = normalizeBlockName(member("name"));
  const auto start = normalizeMinuteOfDay(member("startMinutes"));
  const auto end = normalizeMinuteOfDay(member("endMinutes"));
  // If any one of the three required fields is unusable, the whole record is dropped.
  if (!name || !start || !end) return std::nullopt;
  BlockConfig block{
      std::move(*name), *start, *end, normalizeHexColor(member("color")), normalizeIcon(member("icon")), {}};
  const json css = member("customCss");
  // Free style text is kept byte for byte; only a blank one is dropped.
  if (css.is_string() && !text::isBlank(css.get<std::string>())) block.customCss = css.get<std::string>();
  return block;
}

std::vector<BlockConfig> normalizeBlockConfigs(const json& values) {
  return normalizeRecordList(values, [](const json& v) { return normalizeBlockConfig(v); });
}

bool blockContainsMinute(double minute, const BlockConfig& block) {
  // The minute passes through clampMinute before it is compared with the stored whole minutes.
  const int m = clampMinute(minute);
  // Equal start and end cover the whole day, so every minute matches.
  if (block.startMinutes == block.endMinutes) return true;
  if (block.startMinutes < block.endMinutes) return m >= block.startMinutes && m < block.endMinutes;
  // Past midnight: start 1320 (22:00) and end 360 (6:00) contain 1400 and 100, but not 700.
  return m >= block.startMinutes || m < block.endMinutes;
}

}  // namespace morrowly::blocks
